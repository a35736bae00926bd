/*
 * Holds the rules that hiring-exemption steps share, choosing periods and codes by the numeric
 * kind of exemption and working out amounts. The code functions go from kind to code, with the
 * supplementary data or the agricultural test settling kinds that have several codes. Nothing is
 * kept between calls: results come from the arguments and constant tables, and go to the return
 * value or a caller's buffer. The capacity step is the exception in form, since it writes its
 * result back into the record it reads.
 */
#include "filing_engine/exemptions/esoneri_aiuti.hpp"

#include <cstring>

#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_DECIMALE = 7;

namespace da = pds::dipa;
namespace tr = pds::tele_r;

core::Dec importo(const char* record, int offset) {
    return core::Dec::carica(record + offset, LUNGHEZZA_DECIMALE);
}

// Blanks and zero bytes both count as empty, so a field that was never filled and one that was
// blanked are treated alike.
bool codiceImpostato(const char* codice) {
    for (int i = 0; i < 4; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return true;
    return false;
}

bool codiceUguale(const char* dati, const char* atteso) {
    return std::memcmp(pds::posto(dati, da::DA_CODICE_ESONERO), atteso,
                       da::DA_CODICE_ESONERO.lunghezza) == 0;
}

// With `conLettera` false the test gets a blank instead of the worker-type letter. The exemption
// code is chosen that way, while recovery and restitution pass the real letter, so the two
// callers' choices must not be merged blindly.
bool agricolo(const char* datiSupplementari, const char* qualifica, bool conLettera) {
    const char lettera =
        conLettera ? pds::posto(datiSupplementari, da::DA_TIPO_LAVORATORE)[0] : ' ';
    return fnEsoneroBiennaleTriennale_CodQualAgricoltura(0, qualifica, lettera) != 0;
}

// The code of kinds 1 to 5 by the exemption code at 1370: for kind 1 and 2 the fixed codes, for
// 3, 4 and 5 the code paired with the exemption's own.
struct CodiciTipo {
    const char* esonero;
    const char* codice;
};

// A null answer means no pair matched; `impostaCodice` turns it into four blanks, so an unknown
// exemption code yields a blank code and not an error.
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
    const int tipoDati = pds::intero(datiSupplementari, da::DA_TIPO_ESONERO);
    const int mesi = pds::intero(datiSupplementari, da::DA_MESI_INCENTIVO);
    // This comes before the kind 7 choice, so the second months count only when the first are set.
    // For kind 7, months 24 and second months 12 give 12; months 0 and second months 12 give the
    // default 12; months 24 and second months 0 give 24.
    if (tipoDati == 0 || mesi == 0) return 12;
    if (tipo == 7) {
        const int mesiSeconda = pds::intero(datiSupplementari, da::DA_SECONDI_MESI);
        if (mesiSeconda != 0) return mesiSeconda;
    }
    return mesi;
}

int fnGiorniAnnoEsonero(int tipo, const char* datiSupplementari) {
    if (tipo == 5) return 1095;
    if (tipo == 19) return 1064;
    if (tipo != 4 || datiSupplementari == nullptr) return 365;
    const int32_t dal = pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE);
    const int32_t al = pds::data(datiSupplementari, da::DA_FINE_ESONERO);
    if (dal <= 0 || al <= 0) return 365;
    // Both ends of the window count, hence the + 1. With day numbers 1000 to 1364 the window is
    // 365 days; deductions of 10 and 5 leave 350.
    return (al - dal) - pds::intero(datiSupplementari, da::DA_GIORNI_512) -
           pds::intero(datiSupplementari, da::DA_GIORNI_518) + 1;
}

void sbCodiceDM10Esonero(int tipo, const char* datiSupplementari, const char* qualifica,
                         char* codice) {
    if (codice == nullptr || datiSupplementari == nullptr) return;
    // These kinds return without touching `codice`, so the caller's earlier content survives. The
    // recovery and restitution functions differ: they blank the buffer first.
    if (tipo < 1 || tipo > 43 || tipo == 6 || tipo == 17 || tipo == 24) return;
    if (tipo == 1) {
        impostaCodice(codice, "TRIE");
    } else if (tipo == 2) {
        impostaCodice(codice, agricolo(datiSupplementari, qualifica, false) ? "BIAG" : "BIEN");
    } else if (tipo == 7 &&
               codiceImpostato(pds::posto(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO))) {
        std::memcpy(codice, pds::posto(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO),
                    da::DA_SECONDO_CODICE_ESONERO.lunghezza);
    } else {
        std::memcpy(codice, pds::posto(datiSupplementari, da::DA_CODICE_ESONERO),
                    da::DA_CODICE_ESONERO.lunghezza);
    }
}

void sbCodiceRecuperoEsonero(int tipo, const char* datiSupplementari, const char* qualifica,
                             char* codice) {
    if (codice == nullptr) return;
    // Blanking precedes the null test on the data, so a caller with a valid buffer gets four
    // defined characters on every path.
    impostaCodice(codice, nullptr);
    if (datiSupplementari == nullptr) return;
    // The pairs belong to their kind: "BSUD" under kind 4 finds no match and gives blanks. A new
    // exemption code needs its pair here, and the count passed to the lookup must grow with the
    // table.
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
    // Kind 5 has a recovery code but no entry here, so it leaves through the default branch with
    // the blanks already set.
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

// Each deduction is taken from the contributions field, and the result overwrites the available
// amount, so a repeated call on unchanged inputs gives the same value. Contributions of 1000 with
// deductions of 300, 50 and 20 and the rest zero leave 630. No floor is applied: deductions above
// the contributions are stored as a negative amount. A null `teleR2` just drops its deduction.
void sbCapienzaEsonero(char* teleR, const char* teleR2) {
    if (teleR == nullptr) return;
    core::Dec capienza = pds::dec(teleR, tr::TR_CONTRIBUTI_CAPIENZA) -
                         pds::dec(teleR, tr::TR_QUOTA_LAVORATORE_CAPIENZA) -
                         pds::dec(teleR, tr::TR_PRIMA_PARTE_CAPIENZA) -
                         pds::dec(teleR, tr::TR_SECONDA_PARTE_CAPIENZA) -
                         pds::dec(teleR, tr::TR_TOTALE_TELE_S_CAPIENZA) -
                         pds::dec(teleR, tr::TR_IMPORTO_ALIQUOTA_CAPIENZA);
    if (teleR2 != nullptr) capienza -= pds::dec(teleR2, pds::tele_r2::TR2_512);
    pds::setDec(teleR, tr::TR_DISPONIBILE_ESONERO, capienza);
}

void sbPercentualeArrotondataImporto(const char* importoBase, const char* percentuale,
                                     char* risultato) {
    if (risultato == nullptr) return;
    const core::Dec base = importoBase != nullptr ? importo(importoBase, 0) : core::Dec{};
    const core::Dec perc = percentuale != nullptr ? importo(percentuale, 0) : core::Dec{};
    core::Dec valore;
    // A null argument was read as zero above, so it also ends in a stored zero. Otherwise a base
    // of 250 at 30 percent gives 250 x 30 / 100 = 75.
    if (!base.zero() && !perc.zero())
        valore = core::Dec::dividi(base * perc, core::Dec::daIntero(100));
    valore.salva(risultato, LUNGHEZZA_DECIMALE);
    // Rounding works in place on the stored decimal, so the value must be saved first; a zero
    // needs no rounding.
    if (!valore.zero()) labor::svc4::fnArrotondLire_EuroW32(risultato, 0, 1);
}

}  // namespace kal::filing
