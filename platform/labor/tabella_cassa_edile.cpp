#include "platform/labor/tabella_cassa_edile.hpp"

#include "platform/descriptors/home/voce_assoggettamento_cae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::svc5 {

namespace {

namespace tc = pds::tabcae;
namespace va = pds::voce_assoggettamento_cae;

constexpr int CAMPI_VOCE = 38;
constexpr int CAMPI_ASSOGGETTAMENTO = 11;
// Fields 3 to 11, 12 to 20 and 21 to 24 are one-character rows laid side by side.
constexpr int RIGA_CARATTERI = tc::VOCI_VERSAMENTO;

// The row of an item field: where item 0 lies and how far apart the items are.
struct RigaVoce {
    int inizio;
    int passo;
};

constexpr RigaVoce rigaCampo(const pds::Campo& campo) {
    return {campo.offset, campo.passo};
}

constexpr RigaVoce rigaCaratteri(const pds::Campo& blocco, int posto) {
    return {blocco.offset + posto * RIGA_CARATTERI, 1};
}

RigaVoce rigaVoce(int campo) {
    if (campo >= 3 && campo <= 11) return rigaCaratteri(tc::TCE_V03_11, campo - 3);
    if (campo >= 12 && campo <= 20) return rigaCaratteri(tc::TCE_V12_20, campo - 12);
    if (campo >= 21 && campo <= 24) return rigaCaratteri(tc::TCE_V21_24, campo - 21);
    switch (campo) {
        case 0:
            return rigaCampo(tc::TCE_V00);
        case 1:
            return rigaCampo(tc::TCE_V01);
        case 2:
            return rigaCampo(tc::TCE_V02);
        case 25:
            return rigaCampo(tc::TCE_V25);
        case 26:
            return rigaCampo(tc::TCE_V26);
        case 27:
            return rigaCampo(tc::TCE_V27);
        case 28:
            return rigaCampo(tc::TCE_V28);
        case 29:
            return rigaCampo(tc::TCE_V29);
        case 30:
            return rigaCampo(tc::TCE_V30);
        case 31:
            return rigaCampo(tc::TCE_V31);
        case 32:
            return rigaCampo(tc::TCE_V32);
        case 33:
            return rigaCampo(tc::TCE_V33);
        case 34:
            return rigaCampo(tc::TCE3_V34);
        case 35:
            return rigaCampo(tc::TCE3_V35);
        case 36:
            return rigaCampo(tc::TCE_V36);
        default:
            return rigaCampo(tc::TCE_V37);
    }
}

constexpr const pds::Campo* voci_assoggettamento[tc::VOCI_ASSOGGETTAMENTO] = {
    &tc::TCE_ASSOGGETTAMENTO_0, &tc::TCE_ASSOGGETTAMENTO_1, &tc::TCE_ASSOGGETTAMENTO_2,
    &tc::TCE_ASSOGGETTAMENTO_3, &tc::TCE_ASSOGGETTAMENTO_4};

static_assert(va::tracciato.lunghezza == tc::LUNGHEZZA_ASSOGGETTAMENTO);

}  // namespace

int getSpzVersamentiTabCE_W32(int voce, int campo) {
    if (voce < 0 || voce >= tc::VOCI_VERSAMENTO || campo < 0 || campo >= CAMPI_VOCE) return -1;
    const RigaVoce riga = rigaVoce(campo);
    return riga.inizio + voce * riga.passo;
}

int getSpzAssoggettamentiTabCE_W32(int voce, int campo) {
    if (voce < 0 || voce >= tc::VOCI_ASSOGGETTAMENTO || campo < 0 || campo >= CAMPI_ASSOGGETTAMENTO)
        return -1;
    const int inizio = voci_assoggettamento[voce]->offset;
    if (campo < va::VA_CARATTERI.ripetizioni) return inizio + va::VA_CARATTERI.offsetDi(campo);
    if (campo == va::VA_CARATTERI.ripetizioni) return inizio + va::VA_DECIMALE.offset;
    return inizio + va::VA_ULTIMO.offset;
}

}  // namespace kal::labor::svc5
