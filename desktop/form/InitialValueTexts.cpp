// Initial texts of fields that hold values. They are set once while the form
// is built and never by a language change, which would otherwise reset the
// currency the user chose, the selected compressor family and seasonal
// results already shown.

#include "form/Ui_MainWindow.h"

#include "FormBuilders.h"

using form_detail::tr;

void Ui_MainWindow::setInitialValueTexts()
{
    for (QComboBox* families : {comboBox_compressor_lt, comboBox_compressor_mt, comboBox_compressor_ac}) {
        families->clear();
        families->addItem(tr("All available families"));
        families->setCurrentText(tr("All available families"));
    }

    lineEdit_seasonal_electricity_price->setText(tr("EUR"));
    doubleSpinBox_seasonal_electricity_price->setSuffix(tr(" EUR/kWh"));

    label_res_seasonal_degradation->setText(tr("0.0"));
    label_res_seasonal_prf_cooling->setText(QString::fromLatin1("0"));
    label_res_seasonal_prf_electricity->setText(tr("0"));
    label_res_seasonal_prf_electricity_price->setText(tr("0"));
    label_res_seasonal_prf_heat->setText(QString::fromLatin1("0"));
    label_res_seasonal_co2->setText(QString::fromLatin1("0"));
    label_res_seasonal_prf_cooling_delivered->setText(QString::fromLatin1("0"));
}
