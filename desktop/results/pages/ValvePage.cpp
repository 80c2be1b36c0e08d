// Kv values of the design point's valves and the injection-line defaults.
#include "results/pages/QMainWindowResults.h"

#include "results/evaluation/ValveSizing.h"
#include "results/pages/ResultLabels.h"

#include <QtCore/QLocale>
#include <QtCore/QSet>

using namespace glacimo::desktop;

namespace {

//! Translation comments of the injection sizes, in the order of `injectionSizeCodes`.
const char* const kInjectionComments[] = {"kv value 36NJ", "kv value 28NJ", "kv value 21NJ", "kv value 16NJ"};
//! Row words of the injection sizes.
const char* const kInjectionRows[] = {"summary_kv_qvi_36", "summary_kv_qvi_28", "summary_kv_qvi_21",
                                      "summary_kv_qvi_16"};

} // namespace

bool QMainWindowResults::fillValveSizing(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    Q_UNUSED(outputs)
    const DesignValveKv kv = designValveKv(points);
    showRow(pageRoot(), QStringLiteral("summary_kv_eev"), kv.eev_m3s);
    // A valve that cannot be sized is blank, as the expansion valve's row.
    showRow(pageRoot(), QStringLiteral("summary_kv_hpv"), kv.hpv_m3s);
    showRow(pageRoot(), QStringLiteral("summary_kv_bpv"), kv.bpv_m3s);
    if (!hook(hooks_.isTavrinQviSystem))
        return true;

    QSet<QString> names;
    for (const CompressorTablePort& table : hooks_.compressorTables) {
        if (table.selectedProductList) {
            const QStringList list = table.selectedProductList(false);
            for (const QString& name : list)
                names.insert(name);
        }
    }
    const QStringList& codes = injectionSizeCodes();
    for (int i = 0; i < codes.size(); ++i) {
        QString text;
        for (const QString& name : names) {
            if (isInjectionModelOfSize(name, codes[i]))
                text = tr("0.7", kInjectionComments[i]);
        }
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        showRow(pageRoot(), QLatin1String(kInjectionRows[i]), ok ? value / 3600.0 : kNoValue);
    }
    return true;
}
