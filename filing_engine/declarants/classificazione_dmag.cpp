/*
 * Sorts the pay items of a payslip into the amounts, days and hours of the agricultural
 * declaration. Both public functions load the items through VociBusta, visit each one with its
 * definition and choose by the definition's class code, turning hours into days with the payslip's
 * daily hours where needed. One adds to two running totals and sets flags; the other fills the
 * event groups and the waiting-period totals. The totals passed in are seven-byte decimals that
 * are added to and never cleared here, so the caller must initialise them.
 */
#include "filing_engine/declarants/classificazione_dmag.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace dip = pds::dip;

constexpr std::size_t LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int NUMERO_VOCI = 40;

// Matches the whole field, not a prefix: after the code only spaces or zero bytes may follow, so
// "CAREN" does not match a field holding "CARENX". A code longer than the field never matches.
bool personalizzazione(const char* definizione, std::string_view codice) {
    const char* campo = pds::posto(definizione, ca::CA_CLASSE);
    const std::size_t n = static_cast<std::size_t>(ca::CA_CLASSE.lunghezza);
    if (codice.size() > n || std::memcmp(campo, codice.data(), codice.size()) != 0) return false;
    for (std::size_t i = codice.size(); i < n; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return false;
    return true;
}

bool unaDi(const char* definizione, std::span<const std::string_view> codici) {
    return std::any_of(codici.begin(), codici.end(),
                       [&](std::string_view c) { return personalizzazione(definizione, c); });
}

bool unaDi(const char* definizione, std::initializer_list<std::string_view> codici) {
    return unaDi(definizione, std::span<const std::string_view>(codici.begin(), codici.size()));
}

bool senzaPersonalizzazione(const char* definizione) {
    return personalizzazione(definizione, "");
}

// The payslip's items with their definitions; false when the pay items or the employee's
// qualification cannot be read.
struct VociBusta {
    std::vector<char> voci = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    std::vector<char> qualifica = std::vector<char>(LUNGHEZZA_RECORD, '\0');

    // The two reads report success differently: the table read answers 1, the pay-item read 0.
    bool leggi(const char* busta, const char* dipendente) {
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_QUALIFICA), 0,
                                                CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                qualifica.data(), 1) != 1)
            return false;
        return labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(),
                                                        labor::files::MODO_LEGGI, 0) == 0;
    }

    // Calls `visita(codice, quantita, importo, definizione)` for every item whose definition is
    // found, in the record's order up to the first zero code.
    template <typename Visita>
    void perOgniVoce(Visita visita) const {
        // One buffer serves all items and is cleared before each read, so a visitor must not keep
        // the definition pointer after its call.
        std::vector<char> definizione(LUNGHEZZA_RECORD);
        for (int n = 0; n < NUMERO_VOCI; ++n) {
            const int codice = pds::intero(voci.data(), cb::CB_CODICE, n);
            if (codice == 0) break;
            std::fill(definizione.begin(), definizione.end(), '\0');
            if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                    "/usr/pag/base/causa", definizione.data(),
                                                    1) != 1)
                continue;
            visita(codice, pds::dec(voci.data(), cb::CB_QUANTITA, n),
                   pds::dec(voci.data(), cb::CB_IMPORTO, n), definizione.data());
        }
    }
};

// The item's quantity in days: hours over the payslip's daily hours, days as they are.
Dec inGiorni(Dec quantita, char unita, Dec oreGiorno) {
    // 20 hours on an 8-hour day give 2.5 days. A unit other than 'H' or 'G' gives zero, so such an
    // item adds nothing.
    if (unita == 'H') return Dec::dividi(quantita, oreGiorno);
    if (unita == 'G') return quantita;
    return Dec();
}

// Whether the hours-based leave items of the employee count in days.
bool ferieOrarieInGiorni(const char* dipendente, const char* qualifica) {
    // Holds for hours class "1" alone; otherwise the employee needs monthly hours of their own and
    // also either the qualification's "2" or the part-time flag "S".
    return pds::inizia(dipendente, dip::DIP_CLASSE_ORARIO, "1") ||
           (!pds::dec(dipendente, dip::DIP_ORE_MENSILI_PROPRIE).zero() &&
            (pds::inizia(qualifica, pds::tabqu::TQ_71, "2") ||
             pds::inizia(dipendente, dip::DIP_FLAG_PART_TIME, "S")));
}

void aggiungi(char* campo, Dec valore) {
    (Dec::carica(campo, 7) + valore).salva(campo, 7);
}

constexpr std::string_view CODICI_MALATTIA[] = {"INMLRP", "INMLSP", "INRCRP", "INRCSP", "INTREM"};
constexpr std::string_view CODICI_CIG[] = {"CIGOR", "CIGOS", "CIGSS", "CIGST", "CIGDE"};
constexpr std::string_view CODICI_MATERNITA[] = {"INIFIA", "IFRCSP"};
constexpr std::string_view CODICI_DONATORI[] = {"DOSAN", "DOSAH"};
constexpr std::string_view CODICI_CISOA[] = {"CIGSIA", "CIGOIA"};

// The letter and the cell are copied to the output group once an item carries one of the codes.
// The span only points to its codes, so the arrays behind it must outlive the table.
struct GruppoEvento {
    char tipo;
    int16_t cella;
    std::span<const std::string_view> codici;
};

// The row number is also the index of the group in the caller's array, so reordering the rows
// changes the output. No code stands in two rows.
constexpr GruppoEvento GRUPPI[NUMERO_GRUPPI_EVENTI_DMAG] = {
    {'N', 2, CODICI_MALATTIA}, {'C', 3, CODICI_CIG},    {'I', -1, CODICI_MATERNITA},
    {'S', 0, CODICI_DONATORI}, {'P', -1, CODICI_CISOA},
};
// Must stay the row number of the 'C' entry in GRUPPI.
constexpr int GRUPPO_CIG = 1;

}  // namespace

// Adds the payslip's items to somma1 (amounts) and somma2 (days). The flags are only ever set to
// 1, so the caller clears them. The flag pointers, recordMc and parametri may be null; somma1 and
// somma2 may not.
void sbClassificaVociDmag(const char* parametri, const char* dipendente, const char* busta,
                          char* somma1, char* somma2, int* flagOrdinario, int* flagCig,
                          char* recordMc) {
    VociBusta voci;
    // When the items or the qualification cannot be read, all outputs keep their values.
    if (!voci.leggi(busta, dipendente)) return;
    const Dec oreGiorno = pds::dec(busta, pds::buste::BU_ORE_GIORNALIERE);
    const bool bustaA = pds::inizia(busta, pds::buste::BU_GENERE, "A");
    const bool ferieInGiorni = ferieOrarieInGiorni(dipendente, voci.qualifica.data());
    voci.perOgniVoce([&](int codice, Dec quantita, Dec importo, const char* d) {
        const char unita = *pds::posto(d, ca::CA_UNITA);
        // A wage-supplement item of an authorised event of code "52".
        if (flagCig != nullptr && parametri != nullptr &&
            fnIsEventoCigCausale52(aziendaParametri(parametri), busta, codice) == 1)
            *flagCig = 1;
        if (personalizzazione(d, "FISLAF") && recordMc != nullptr)
            pds::setDec(recordMc, pds::mtele::DMAGD_FISLAF,
                        pds::dec(recordMc, pds::mtele::DMAGD_FISLAF) + importo);
        if (personalizzazione(d, "OTDGOR") && flagOrdinario != nullptr) *flagOrdinario = 1;
        // For items with "0" here, FEFIG is the only code of this chain that still counts; the
        // other branches are not reached.
        if (pds::inizia(d, ca::CA_ASSOGGETTAMENTO, "0")) {
            if (personalizzazione(d, "FEFIG"))
                aggiungi(somma2, inGiorni(quantita, unita, oreGiorno));
        } else if (bustaA && unaDi(d, {"CIGOIA", "CIGSIA"})) {
            aggiungi(somma1, importo);
        } else if (unaDi(d, {"PREAV", "PREESO"})) {
            aggiungi(somma1, importo);
        } else if (unaDi(d, {"FERETG", "FERETH", "FERSOG", "FERSOH", "FECSOG", "FECSOH", "FEFIG",
                             "GGLINF", "GGLMAL", "HHLINF", "HHLMAL"})) {
            // These codes follow the unit of their own definition, unlike the next group.
            aggiungi(somma2, inGiorni(quantita, unita, oreGiorno));
        } else if (unaDi(d,
                         {"FEINFG", "FEINFH", "FEING1", "FEING2", "FEING3", "FEING4", "FEING5",
                          "FEINTH", "FEINTG", "FEINH1", "FEINH2", "FEINH3", "FEINH4", "FEINH5"})) {
            // The definition's unit is not looked at here; the employee's settings decide. A
            // quantity of 16 with 8 daily hours adds 2 when they ask for the division, else 16.
            aggiungi(somma2, ferieInGiorni ? Dec::dividi(quantita, oreGiorno) : quantita);
        }
        // Stands outside the chain above, so it is also reached by items with "0" in
        // CA_ASSOGGETTAMENTO.
        if (senzaPersonalizzazione(d)) {
            const char classe = pds::testo(d, ca::CA_GRUPPO)[0];
            bool inOre = false;
            // The group's first character decides the unit: 2, 7 and 8 are always hours, while 1,
            // 5, 6 and 3 are hours only when the employee's matching field starts with "H".
            switch (classe) {
                case '2':
                case '7':
                case '8':
                    inOre = true;
                    break;
                case '1':
                case '5':
                case '6':
                    inOre = pds::inizia(dipendente, dip::DIP_PERMESSI_IN_ORE, "H");
                    break;
                case '3':
                    inOre = pds::inizia(dipendente, dip::DIP_UNITA_EX_FESTIVITA, "H");
                    break;
                default:
                    // Ends the visit of this item only; perOgniVoce goes on with the next one.
                    return;
            }
            aggiungi(somma2, inOre ? Dec::dividi(quantita, oreGiorno) : quantita);
        }
    });
}

// Resets the groups, then gives each item either to the waiting-period totals or to at most one
// event group. If the payslip cannot be read the groups stay reset, and the result depends on the
// totals as the caller passed them.
int fnClassificaEventiDmag(const char* parametri, const char* busta, const char* azienda,
                           const char* dipendente, char flagBusta, char* importoCarenza,
                           char* giorniCarenza, char partTime,
                           GruppoEventiDmag gruppi[NUMERO_GRUPPI_EVENTI_DMAG]) {
    for (int g = 0; g < NUMERO_GRUPPI_EVENTI_DMAG; ++g)
        gruppi[g] = GruppoEventiDmag{};
    const bool bustaB = pds::inizia(busta, pds::buste::BU_GENERE, "B");
    VociBusta voci;
    if (voci.leggi(busta, dipendente)) {
        const Dec oreGiorno = pds::dec(busta, pds::buste::BU_ORE_GIORNALIERE);
        const bool orarioInGiorni = ferieOrarieInGiorni(dipendente, voci.qualifica.data());
        const bool orario = pds::inizia(dipendente, dip::DIP_CLASSE_ORARIO, "1");
        voci.perOgniVoce([&](int codice, Dec quantita, Dec importo, const char* d) {
            const char unitaDefinizione = *pds::posto(d, ca::CA_UNITA);
            if (unaDi(d, {"CAREN", "MCAREN", "ITMLDT", "ITMTDT", "CAREIF", "CARINF", "ITIFDT",
                          "ITIFPG", "ITIFPH"})) {
                // Such an item is dropped altogether: the return also keeps it from the event
                // groups.
                if (pds::inizia(d, ca::CA_ASSOGGETTAMENTO, "0")) return;
                // Amount and days have separate conditions: the amount depends on flagBusta or the
                // part-time type, the days on a payslip of kind "B". One item can feed both, one
                // or neither.
                if (flagBusta == 'N' || partTime == '3' || partTime == '2')
                    aggiungi(importoCarenza, importo);
                if (!bustaB) return;
                // The three codes named here ignore the definition's unit. Their quantity is
                // divided only when DIP_TABELLA_CASSA_EDILE is zero and the employee's settings
                // ask for it: 12 with 8 daily hours then adds 1.5, otherwise 12.
                if (!unaDi(d, {"ITMLDT", "ITMTDT", "ITIFDT"}))
                    aggiungi(giorniCarenza, inGiorni(quantita, unitaDefinizione, oreGiorno));
                else if (pds::intero(dipendente, dip::DIP_TABELLA_CASSA_EDILE) == 0 &&
                         orarioInGiorni)
                    aggiungi(giorniCarenza, Dec::dividi(quantita, oreGiorno));
                else
                    aggiungi(giorniCarenza, quantita);
                return;
            }
            for (int g = 0; g < NUMERO_GRUPPI_EVENTI_DMAG; ++g) {
                if (!unaDi(d, GRUPPI[g].codici)) continue;
                GruppoEventiDmag& gruppo = gruppi[g];
                gruppo.tipo = GRUPPI[g].tipo;
                gruppo.cella = GRUPPI[g].cella;
                // With several items of this group, the code of the last one remains.
                if (g == GRUPPO_CIG) gruppo.causale = static_cast<int16_t>(codice);
                // Once a wage-supplement item is met, the payslip's event amounts stay with it.
                if (gruppi[GRUPPO_CIG].tipo != 'C') gruppo.importo = gruppo.importo + importo;
                // For hours class "1", sickness and maternity quantities are taken as hours
                // whatever unit the definition gives.
                const char unita = orario && unaDi(d, {"INMLRP", "INMLSP", "INRCRP", "INRCSP",
                                                       "INTREM", "INIFIA", "IFRCSP"})
                                       ? 'H'
                                       : unitaDefinizione;
                // Tested before the unit, so DOSAH adds to the hours only and never to the days.
                if (personalizzazione(d, "DOSAH")) {
                    gruppo.ore = gruppo.ore + quantita;
                } else if (unita == 'H') {
                    // Hours feed both totals: 16 hours on an 8-hour day add 16 to ore and 2 to
                    // giorni. The days pass through a seven-byte field because the short-week
                    // conversion works on that form; they are read back from it afterwards.
                    gruppo.ore = gruppo.ore + quantita;
                    char giorni[7];
                    Dec::dividi(quantita, oreGiorno).salva(giorni, 7);
                    // Sickness days of a short-week part-time worker count on the short week.
                    if (gruppo.tipo == 'N' && partTime == '3' && parametri != nullptr)
                        sbConvertiGiorniSettimanaCorta(
                            pds::intero(parametri, pds::parametri::PAR_ANNO),
                            pds::intero(dipendente, dip::DIP_CODICE_ORARIO),
                            pds::intero(dipendente, pds::dip::DIP_NUMERO),
                            pds::intero(parametri, pds::parametri::PAR_MESE), azienda, giorni, 0);
                    gruppo.giorni = gruppo.giorni + Dec::carica(giorni, 7);
                } else if (unita == 'G') {
                    gruppo.giorni = gruppo.giorni + quantita;
                }
                return;
            }
        });
    }
    // Tests the totals, including what they held on entry. An amount gathered only because
    // partTime is '2' or '3' does not give 1 by itself: that needs flagBusta 'N', or non-zero days
    // on a payslip of kind "B".
    return (!Dec::carica(importoCarenza, 7).zero() && flagBusta == 'N') ||
                   (!Dec::carica(giorniCarenza, 7).zero() && bustaB)
               ? 1
               : 0;
}

}  // namespace kal::filing
