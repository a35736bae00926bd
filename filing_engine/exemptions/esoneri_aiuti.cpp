#include "filing_engine/exemptions/esoneri_aiuti.hpp"

#include <cstring>

#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_DECIMALE = 7;

// Supplementary data of the year (dipa).
constexpr int SUP_FINE_ESONERO = pds::dipa::DA_FINE_ESONERO.offset;
constexpr int SUP_DATA_ASSUNZIONE = pds::dipa::DA_DATA_ASSUNZIONE.offset;
constexpr int SUP_GIORNI_DA_DEDURRE_1 = 512;
constexpr int SUP_GIORNI_DA_DEDURRE_2 = 518;
constexpr int SUP_LETTERA_TIPO = 793;
constexpr int SUP_TIPO_ESONERO = pds::dipa::DA_TIPO_ESONERO.offset;
constexpr int SUP_MESI_ESONERO = 1368;
constexpr int SUP_CODICE_ESONERO = pds::dipa::DA_CODICE_ESONERO.offset;
constexpr int SUP_MESI_SECONDA_PARTE = 1481;
constexpr int SUP_SECONDO_CODICE = 1526;

// Worker records: tele_r and tele_r2.
constexpr int TR_CONTRIBUTI = 1581;
constexpr int TR_QUOTA_LAVORATORE = 1588;
constexpr int TR_SECONDO_SGRAVIO = 1595;
constexpr int TR_PRIMO_SGRAVIO = 1602;
constexpr int TR_TOTALE_TELE_S = 1609;
constexpr int TR_IMPORTO_ALIQUOTA = 1616;
constexpr int TR_CAPIENZA = 1483;
constexpr int TR2_TERZO_SGRAVIO = 512;

core::Dec importo(const char* record, int offset) {
    return core::Dec::carica(record + offset, LUNGHEZZA_DECIMALE);
}

bool codiceImpostato(const char* codice) {
    for (int i = 0; i < 4; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return true;
    return false;
}

bool codiceUguale(const char* dati, const char* atteso) {
    return std::memcmp(dati + SUP_CODICE_ESONERO, atteso, 4) == 0;
}

bool agricolo(const char* datiSupplementari, const char* qualifica, bool conLettera) {
    const char lettera = conLettera ? datiSupplementari[SUP_LETTERA_TIPO] : ' ';
    return fnEsoneroBiennaleTriennale_CodQualAgricoltura(0, qualifica, lettera) != 0;
}

// The code of kinds 1 to 5 by the exemption code at 1370: for kind 1 and 2 the fixed codes, for
// 3, 4 and 5 the code paired with the exemption's own.
struct CodiciTipo {
    const char* esonero;
    const char* codice;
};

const char* codicePerEsonero(const char* dati, const CodiciTipo* tabella, int n) {
    for (int i = 0; i < n; ++i)
        if (codiceUguale(dati, tabella[i].esonero)) return tabella[i].codice;
    return nullptr;
}

void impostaCodice(char* codice, const char* valore) {
    std::memcpy(codice, valore != nullptr ? valore : "    ", 4);
}

}  // namespace

int fnMesiEsonero(int tipo, const char* datiSupplementari) {
    if (datiSupplementari == nullptr) return 12;
    const int tipoDati = core::caricaInt16(datiSupplementari + SUP_TIPO_ESONERO);
    const int mesi = core::caricaInt16(datiSupplementari + SUP_MESI_ESONERO);
    if (tipoDati == 0 || mesi == 0) return 12;
    if (tipo == 7) {
        const int mesiSeconda = core::caricaInt16(datiSupplementari + SUP_MESI_SECONDA_PARTE);
        if (mesiSeconda != 0) return mesiSeconda;
    }
    return mesi;
}

int fnGiorniAnnoEsonero(int tipo, const char* datiSupplementari) {
    if (tipo == 5) return 1095;
    if (tipo == 19) return 1064;
    if (tipo != 4 || datiSupplementari == nullptr) return 365;
    const int32_t dal = core::caricaInt32(datiSupplementari + SUP_DATA_ASSUNZIONE);
    const int32_t al = core::caricaInt32(datiSupplementari + SUP_FINE_ESONERO);
    if (dal <= 0 || al <= 0) return 365;
    return (al - dal) - core::caricaInt16(datiSupplementari + SUP_GIORNI_DA_DEDURRE_1) -
           core::caricaInt16(datiSupplementari + SUP_GIORNI_DA_DEDURRE_2) + 1;
}

void sbCodiceDM10Esonero(int tipo, const char* datiSupplementari, const char* qualifica,
                         char* codice) {
    if (codice == nullptr || datiSupplementari == nullptr) return;
    if (tipo < 1 || tipo > 43 || tipo == 6 || tipo == 17 || tipo == 24) return;
    if (tipo == 1) {
        impostaCodice(codice, "TRIE");
    } else if (tipo == 2) {
        impostaCodice(codice, agricolo(datiSupplementari, qualifica, false) ? "BIAG" : "BIEN");
    } else if (tipo == 7 && codiceImpostato(datiSupplementari + SUP_SECONDO_CODICE)) {
        std::memcpy(codice, datiSupplementari + SUP_SECONDO_CODICE, 4);
    } else {
        std::memcpy(codice, datiSupplementari + SUP_CODICE_ESONERO, 4);
    }
}

void sbCodiceRecuperoEsonero(int tipo, const char* datiSupplementari, const char* qualifica,
                             char* codice) {
    if (codice == nullptr) return;
    impostaCodice(codice, nullptr);
    if (datiSupplementari == nullptr) return;
    static constexpr CodiciTipo tipo3[] = {{"BSUD", "L704"}, {"D367", "L705"}};
    static constexpr CodiciTipo tipo4[] = {{"OCGI", "L706"}, {"D394", "L708"}};
    static constexpr CodiciTipo tipo5[] = {{"BASL", "L709"}};
    switch (tipo) {
        case 1:
            impostaCodice(codice, "L700");
            break;
        case 2:
            impostaCodice(codice, agricolo(datiSupplementari, qualifica, true) ? "L703" : "L702");
            break;
        case 3:
            impostaCodice(codice, codicePerEsonero(datiSupplementari, tipo3, 2));
            break;
        case 4:
            impostaCodice(codice, codicePerEsonero(datiSupplementari, tipo4, 2));
            break;
        case 5:
            impostaCodice(codice, codicePerEsonero(datiSupplementari, tipo5, 1));
            break;
        default:
            break;
    }
}

void sbCodiceRestituzioneEsonero(int tipo, const char* datiSupplementari, const char* qualifica,
                                 char* codice) {
    if (codice == nullptr) return;
    impostaCodice(codice, nullptr);
    if (datiSupplementari == nullptr) return;
    static constexpr CodiciTipo tipo3[] = {{"BSUD", "M312"}, {"D367", "M313"}};
    static constexpr CodiciTipo tipo4[] = {{"OCGI", "M314"}, {"D394", "M315"}};
    switch (tipo) {
        case 1:
            impostaCodice(codice, "M304");
            break;
        case 2:
            impostaCodice(codice, agricolo(datiSupplementari, qualifica, true) ? "M306" : "M305");
            break;
        case 3:
            impostaCodice(codice, codicePerEsonero(datiSupplementari, tipo3, 2));
            break;
        case 4:
            impostaCodice(codice, codicePerEsonero(datiSupplementari, tipo4, 2));
            break;
        default:
            break;
    }
}

void sbCapienzaEsonero(char* teleR, const char* teleR2) {
    if (teleR == nullptr) return;
    core::Dec capienza = importo(teleR, TR_CONTRIBUTI) - importo(teleR, TR_QUOTA_LAVORATORE) -
                         importo(teleR, TR_SECONDO_SGRAVIO) - importo(teleR, TR_PRIMO_SGRAVIO) -
                         importo(teleR, TR_TOTALE_TELE_S) - importo(teleR, TR_IMPORTO_ALIQUOTA);
    if (teleR2 != nullptr) capienza -= importo(teleR2, TR2_TERZO_SGRAVIO);
    capienza.salva(teleR + TR_CAPIENZA, LUNGHEZZA_DECIMALE);
}

void sbPercentualeArrotondataImporto(const char* importoBase, const char* percentuale,
                                     char* risultato) {
    if (risultato == nullptr) return;
    const core::Dec base = importoBase != nullptr ? importo(importoBase, 0) : core::Dec{};
    const core::Dec perc = percentuale != nullptr ? importo(percentuale, 0) : core::Dec{};
    core::Dec valore;
    if (!base.zero() && !perc.zero())
        valore = core::Dec::dividi(base * perc, core::Dec::daIntero(100));
    valore.salva(risultato, LUNGHEZZA_DECIMALE);
    if (!valore.zero()) labor::svc4::fnArrotondLire_EuroW32(risultato, 0, 1);
}

}  // namespace kal::filing
