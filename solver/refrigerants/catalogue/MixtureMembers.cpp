// Constructors of the cubic-equation blends: composition and component
// constants, the blend's critical constants from them, and the values a member
// fixes over the computed ones.

#include "refrigerants/catalogue/CatalogueClasses.h"

namespace glacimo {

namespace {

// Component constants: critical temperature (K), pressure (Pa), specific
// volume (m3/kg) and molar mass (kg/kmol). The Peng-Robinson blends share one
// set; the Soave-Redlich-Kwong blends carry their own.
struct TComponentConstants {
    double Tc;
    double Pc;
    double Vc;
    double RMol;
};

constexpr TComponentConstants kR22{369.16, 4977000.0, 0.001904, 86.48};
constexpr TComponentConstants kR152a{386.44, 4519800.0, 0.002741, 66.05};
constexpr TComponentConstants kR124{395.39, 3616000.0, 0.0017699, 136.47};
constexpr TComponentConstants kR125{339.19, 3595000.0, 0.00185, 120.03};
constexpr TComponentConstants kR290{369.9, 4257000.0, 0.004545, 44.09};
constexpr TComponentConstants kR32{350.6, 5830000.0, 0.002326, 52.02};
constexpr TComponentConstants kR134a{374.2, 4056000.0, 0.0019523, 102.03};

constexpr TComponentConstants kR143aRks{346.0, 3787000.0, 0.002287, 84.04};
constexpr TComponentConstants kR125Rks{339.4, 3630000.0, 0.00185, 120.03};
constexpr TComponentConstants kR124Rks{395.35, 3620000.0, 0.001768, 136.47};
constexpr TComponentConstants kR142bRks{410.25, 4200000.0, 0.002297, 100.5};
constexpr TComponentConstants kMethylPropanoate{530.6, 4003958.7, 0.0032006900778607586, 88.106};

TMixture::TComponent Part(double moleFraction, const TComponentConstants& c) {
    return TMixture::TComponent{moleFraction, c.Tc, c.Pc, c.Vc, c.RMol};
}

// Reference temperature of the Soave-Redlich-Kwong blends' ideal-gas
// integrals. Units: K.
constexpr double kRksTRef = 273.15;

} // namespace

TRefrigR401A::TRefrigR401A() {
    SetComponents({Part(0.57885, kR22), Part(0.18587, kR152a), Part(0.23528, kR124)});
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(12));
}

TRefrigR401B::TRefrigR401B() {
    SetComponents({Part(0.65488721933, kR22), Part(0.1546223338, kR152a),
                   Part(0.19049044687, kR124)});
    CalculateConsts();
}

TRefrigR401C::TRefrigR401C() {
    SetComponents({Part(0.3855515333, kR22), Part(0.2294576877, kR152a),
                   Part(0.38499077901, kR124)});
    CalculateConsts();
}

TRefrigR402A::TRefrigR402A() {
    SetComponents({Part(0.50766, kR125), Part(0.04606, kR290), Part(0.44628, kR22)});
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(15));
}

TRefrigR402B::TRefrigR402B() {
    SetComponents({Part(0.29986940608, kR125), Part(0.04296633061, kR290),
                   Part(0.65716426332, kR22)});
    CalculateConsts();
}

TRefrigR407B::TRefrigR407B() {
    SetComponents({Part(0.19788494034, kR32), Part(0.60033176853, kR125),
                   Part(0.20178329112, kR134a)});
    CalculateConsts();
}

// The Soave-Redlich-Kwong blends give their enthalpy and entropy levels per
// kilogram; stored per kmol, so after the molar mass is known.
TRefrigR408A::TRefrigR408A() {
    SetComponents({Part(0.47293712725, kR22), Part(0.47631364173, kR143aRks),
                   Part(0.05074923102, kR125Rks)});
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(25));
    FHRef = 380.0887244661 * FRMOL;
    FSRef = 2.9265235883 * FRMOL;
    FTRef = kRksTRef;
}

TRefrigR409A::TRefrigR409A() {
    SetComponents({Part(0.67605807215, kR22), Part(0.17850535551, kR124Rks),
                   Part(0.14543657234, kR142bRks)});
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(26));
    FHRef = 378.7130279235 * FRMOL;
    FSRef = 2.7493392808 * FRMOL;
    FTRef = kRksTRef;
}

TCAS_554_12_1::TCAS_554_12_1() {
    SetComponents({Part(1.0, kMethylPropanoate)});
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(47));
    FHRef = 595.57590343 * FRMOL;
    FSRef = 3.2973919398 * FRMOL;
    FTRef = kRksTRef;
}

} // namespace glacimo
