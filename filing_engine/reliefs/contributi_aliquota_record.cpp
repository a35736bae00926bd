#include "filing_engine/reliefs/contributi_aliquota_record.hpp"

#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using core::Dec;

constexpr int LD = 7;
constexpr int TR_IMPONIBILE = 82;
constexpr int TR_ALIQUOTA = 1448;
constexpr int TR2_ALIQUOTA = 344;
constexpr int NC_IMPORTO_140 = 370;
constexpr int NC_IMPORTO_050 = 272;
constexpr int NC_NUMERO_050 = 69;
constexpr int LUNGHEZZA_TELE_P = 4096;
constexpr int TP_IMPORTI[] = {742, 1231, 1252, 1273};

// x % of `base`, unrounded.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

}  // namespace

int fnTestFlagSS(int tipo, char flag1, char flag2) {
    switch (tipo) {
        case 0:
        case 2:
            return flag1 == 'S' && flag2 == 'S' ? 1 : 0;
        case 1:
            return flag2 == 'S' ? 1 : 0;
        default:
            return 0;
    }
}

void sbContributiAliquotaRecord(const char* parametri, const char* chiaveLavoratore,
                                const char* teleR, const char* teleR2, const char* nuovoConguaglio,
                                char* totale) {
    if (totale == nullptr) return;
    Dec{}.salva(totale, LD);
    if (teleR == nullptr || teleR2 == nullptr) return;
    const Dec t = decimale(teleR, TR_IMPONIBILE);
    Dec somma =
        percento(t, decimale(teleR2, TR2_ALIQUOTA)) + percento(t, decimale(teleR, TR_ALIQUOTA));
    if (nuovoConguaglio != nullptr) {
        if (!decimale(nuovoConguaglio, NC_IMPORTO_140).zero())
            somma += percento(t, *Dec::daTesto("1.40"));
        if (!decimale(nuovoConguaglio, NC_IMPORTO_050).zero())
            somma += percento(t, *Dec::daTesto("0.50")) *
                     Dec::daIntero(campi::intero(nuovoConguaglio, NC_NUMERO_050));
    }
    if (parametri != nullptr && chiaveLavoratore != nullptr) {
        std::vector<char> teleP(LUNGHEZZA_TELE_P, '\0');
        if (fnEsisteRecordTeleP(aziendaParametri(parametri), chiaveLavoratore, teleP.data()) == 1)
            for (int o : TP_IMPORTI)
                somma += decimale(teleP.data(), o);
    }
    somma.salva(totale, LD);
}

}  // namespace kal::filing
