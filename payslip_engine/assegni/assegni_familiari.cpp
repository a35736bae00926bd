/*
 * Works out the month's family allowance and leaves it in the payslip record reached through the
 * context. The amounts in the employee's data C come first; failing those, the allowance table or
 * the host gives the amount from family size and income. The steps pass the amount on through the
 * payslip field BU_IMPORTO_CIG, which is written, read back and then cut down to the allowance
 * days in place, so their order matters. Decimals cross function boundaries as 7-byte stored
 * fields, where zero means that no amount was found. Clearing the old rows and settling earlier
 * periods are separate entry points, both stopped by the same exclusion test.
 */
#include "payslip_engine/assegni/assegni_familiari.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"
#include "payslip_engine/assegni/causale_anfcon.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/scambio_assegni_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace ta = pds::tabass;
using core::Dec;

constexpr const char* ARCHIVIO_TABASS = "/usr/pag/base/tabass";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
// A payslip with exactly this many allowance days counts as a full month and keeps the monthly
// amount; any other count is worked out by days.
constexpr int GIORNI_MESE_ASSEGNI = 26;
constexpr int AZIONE_ASSEGNI_HOST = 27;

int euro() {
    return valoriModulo().flagValuta != 0 ? 1 : 0;
}
// The rounding service changes a stored 7-byte field in place, so the value is saved, rounded
// there and loaded back. The currency flag is read at each call.
Dec arrotonda(Dec v) {
    char c[7] = {};
    v.salva(c, 7);
    labor::svc4::fnArrotondLire_EuroW32(c, 0, euro());
    return Dec::carica(c, 7);
}

// The allowance year of the payslip's month: July to December read the data C of the payslip's
// year, January to June those of the year before; the element is the month's place from July.
struct AnnoAssegni {
    int anno;
    int elemento;
};
AnnoAssegni annoAssegni(int mese, int anno) {
    // July gives element 0 and December 5 of the same year; January gives 6 and June 11 of the
    // year before. March 2022 therefore reads year 2021, element 8.
    return mese >= 7 ? AnnoAssegni{anno, mese - 7} : AnnoAssegni{anno - 1, mese + 5};
}

// The allowance flag of the supplementary master of a year: the context's own for the payslip's
// year, the stored one otherwise (a read failure gives no flag).
bool flagSupplementare(const CalcoloBustaContext* ctx, int anno) {
    const int annoBusta = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    // The payslip's own year is answered from the record already in memory, with no archive read.
    if (anno == annoBusta)
        return pds::lettera(ctx->datiSupplementariDipendente,
                            pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE) == 'S';
    std::vector<char> dati(2 * DIMENSIONE_RECORD, '\0');
    const int dipendente = pds::intero(ctx->anagraficaDipendente, di::DIP_NUMERO);
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), anno,
                                                                       dipendente, 1, 0) != 0)
        return false;
    return pds::lettera(dati.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE) == 'S';
}

// The amount of a band for a family of `colonna` members (8 for eight or more).
Dec importoFascia(const char* t, int fascia, int colonna) {
    static const pds::Campo* const COLONNE[] = {
        &ta::TA_IMPORTO_1, &ta::TA_IMPORTO_2, &ta::TA_IMPORTO_3, &ta::TA_IMPORTO_4,
        &ta::TA_IMPORTO_5, &ta::TA_IMPORTO_6, &ta::TA_IMPORTO_7, &ta::TA_IMPORTO_8_E_OLTRE};
    // Out-of-range sizes are pulled to the nearest column, so 0 reads the first and 10 the eighth,
    // and the index below stays inside the array.
    if (colonna < 1) colonna = 1;
    if (colonna > 8) colonna = 8;
    return pds::dec(t, *COLONNE[colonna - 1], fascia);
}

// The whole hundreds of an income share (the share is read back as a whole number).
Dec centinaia(Dec quota) {
    // A part below one hundred is dropped: a share of 1,250 counts as 12 hundreds.
    return Dec::daIntero(Dec::dividi(quota, Dec::daIntero(100)).parteIntera());
}

// The yearly amount of a linear table, falling with the income band by band, with the
// large-family supplement; the monthly share.
Dec importoLineare(const char* t, int colonna, int componenti, Dec reddito) {
    // Income goes up to the next hundred before any band is measured, so 12,340 is treated as
    // 12,400.
    reddito = reddito.arrotondatoA(Dec::daIntero(100), core::ModoArrotondamento::Eccesso);
    // Element 0 of the column is the starting yearly amount; the later elements are what is taken
    // off for each hundred of income inside their band. With a start of 1,000, limits of 10,000
    // and 20,000 and a rate of 2, an income of 12,400 has 2,400 in the band, so 24 x 2 = 48 comes
    // off and 952 is left.
    Dec importo = importoFascia(t, 0, colonna);
    for (int i = 1; i < ta::TA_LIMITE_FASCIA.ripetizioni; ++i) {
        const Dec limite = pds::dec(t, ta::TA_LIMITE_FASCIA, i);
        const Dec precedente = pds::dec(t, ta::TA_LIMITE_FASCIA, i - 1);
        // Bands without a limit, and bands that start at or above the income, take nothing off.
        if (!(limite > Dec{}) || !(reddito > precedente)) continue;
        const Dec quota = (reddito < limite ? reddito : limite) - precedente;
        importo -= centinaia(quota) * importoFascia(t, i, colonna);
        // The fall stops at zero, so the supplement below is added to zero and not to a negative
        // amount.
        if (importo < Dec{}) {
            importo = Dec{};
            break;
        }
    }
    // The supplement goes by the real number of members, not by the column, which may have been
    // lowered to the widest one the table fills.
    if (componenti > 3 && pds::lettera(t, ta::TA_NUCLEI_NUMEROSI) == 'S') {
        static const pds::Campo* const RIGHE[] = {&ta::TA_MAGGIORAZIONE_4, &ta::TA_MAGGIORAZIONE_5,
                                                  &ta::TA_MAGGIORAZIONE_6};
        // Four members use the first row, five the second, six or more the third.
        const pds::Campo& c = *RIGHE[componenti - 4 > 2 ? 2 : componenti - 4];
        // Same descent as above, with the supplement's own limits and rates: element 0 is the
        // start, the others are taken off per hundred.
        Dec maggiorazione = pds::dec(t, c, 0);
        for (int j = 1; j < ta::TA_LIMITE_MAGGIORAZIONE.ripetizioni; ++j) {
            const Dec limite = pds::dec(t, ta::TA_LIMITE_MAGGIORAZIONE, j);
            const Dec precedente = pds::dec(t, ta::TA_LIMITE_MAGGIORAZIONE, j - 1);
            if (!(limite > Dec{}) || !(reddito > precedente)) continue;
            const Dec quota = (reddito < limite ? reddito : limite) - precedente;
            maggiorazione -= centinaia(quota) * pds::dec(t, c, j);
            if (maggiorazione < Dec{}) {
                maggiorazione = Dec{};
                break;
            }
        }
        importo += maggiorazione;
    }
    // The division by twelve comes last, so the yearly figure is rounded only once, as a monthly
    // share.
    return arrotonda(Dec::dividi(importo, Dec::daIntero(12)));
}

// The table amount of the family into payslip 859 (and the band into 154); false when the table
// gives none.
bool importoDaTabella(CalcoloBustaContext* ctx, const char* t) {
    char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    const int componenti = pds::intero(dip, di::DIP_NUMERO_FAMILIARI);
    const Dec reddito = pds::dec(dip, di::DIP_REDDITO_FAMILIARE);
    // Stays 1 when no wider column has an amount, since the search below stops at column 2.
    int colonnaMassima = 1;
    Dec importo;
    if (pds::lettera(t, ta::TA_1287) == 'S') {
        namespace sh = pds::scambio_assegni_host;
        std::vector<char> scambio(DIMENSIONE_RECORD, '\0');
        pds::copia(scambio.data(), t, ta::TA_CODICE_DENUNCIA);
        pds::setIntero(scambio.data(), sh::SAH_COMPONENTI, componenti);
        pds::setDec(scambio.data(), sh::SAH_REDDITO, reddito);
        ArgomentiHost a;
        // One buffer carries both the request and the answer: the code, members and income go in,
        // and the amount, band and widest column are read from it after the call.
        a.buffer1 = scambio.data();
        fnChiamaHost(ctx, AZIONE_ASSEGNI_HOST, a);
        importo = pds::dec(scambio.data(), sh::SAH_IMPORTO);
        pds::setIntero(busta, bu::BU_FASCIA_ANF, pds::intero(scambio.data(), sh::SAH_FASCIA));
        colonnaMassima = pds::intero(scambio.data(), sh::SAH_COLONNA_MASSIMA);
    } else {
        // The widest column is the highest one with an amount in the first band. If columns 1 to 6
        // are filled, a family of eight reads column 6 and the two members beyond it are added
        // further down.
        for (int c : {8, 7, 6, 5, 4, 3, 2}) {
            if (!importoFascia(t, 0, c).zero()) {
                colonnaMassima = c;
                break;
            }
        }
        const int colonna = componenti > colonnaMassima ? colonnaMassima : componenti;
        if (pds::lettera(t, ta::TA_LINEARE) == 'S') {
            // The linear calculation sets no band, so the payslip keeps the 0 written by the
            // caller.
            importo = importoLineare(t, colonna, componenti, reddito);
        } else {
            int fascia = -1;
            for (int i = 0; i < ta::TA_LIMITE_FASCIA.ripetizioni; ++i) {
                // A limit includes its own value: with limits of 10,000 and 12,000, an income of
                // 12,000 falls in the second band. The payslip stores it counted from 1, which
                // leaves 0 to mean no band.
                if (!(pds::dec(t, ta::TA_LIMITE_FASCIA, i) < reddito)) {
                    fascia = i;
                    break;
                }
            }
            // An income above the last limit gives no allowance, and the amount the caller cleared
            // stays at zero.
            if (fascia < 0) return false;
            importo = importoFascia(t, fascia, colonna);
            pds::setIntero(busta, bu::BU_FASCIA_ANF, fascia + 1);
        }
    }
    // Members above the table's largest column, and the reduced units.
    const Dec base = importo;
    for (int m = colonnaMassima; m < componenti; ++m) {
        importo += arrotonda(base * pds::dec(t, ta::TA_PERCENTUALE_OLTRE) * Dec::daScalato(1000));
        importo += pds::dec(t, ta::TA_IMPORTO_OLTRE);
    }
    const int riduzioni = pds::intero(dip, di::DIP_UNITA_RIDOTTE_ANF);
    if (riduzioni != 0) {
        const int tipo = pds::intero(dip, di::DIP_TIPO_RIDUZIONE_ANF);
        const Dec ulteriore = pds::dec(t, ta::TA_RIDUZIONE_ULTERIORE);
        // Type 1 charges the first unit at its own rate and the others at the further rate; higher
        // types charge every unit at the further rate. For three units with rates of 10 and 4,
        // type 1 takes off 10 + 8 = 18 and type 2 takes off 12. Other types take off nothing.
        if (tipo > 1)
            importo -= Dec::daIntero(riduzioni) * ulteriore;
        else if (tipo == 1)
            importo -=
                pds::dec(t, ta::TA_RIDUZIONE_PRIMA) + Dec::daIntero(riduzioni - 1) * ulteriore;
    }
    // Reductions may exceed the amount, so the floor is applied after them.
    if (importo < Dec{}) importo = Dec{};
    pds::setDec(busta, bu::BU_IMPORTO_CIG, importo);
    return true;
}

}  // namespace

bool esclusa(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    // A secondary payslip is not stopped by this state and goes on to the tests below.
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0)
        return true;
    const char stato = pds::lettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE);
    if (stato == '2' || stato == '4' || stato == '7') return true;
    return fnOpzioneDittaDataDipendenteMese(ctx) != 0;
}

char fnCodiceSituazioneFamiliare(const char* anagrafica) {
    // The first match wins: a master with both flags set answers 'S'.
    if (pds::lettera(anagrafica, di::DIP_STAGIONALE) == 'S') return 'S';
    if (pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S') return 'D';
    return 'I';
}

int fnAssegniFamiliariDaQualifica(CalcoloBustaContext* ctx) {
    const char* dip = ctx->anagraficaDipendente;
    const int qualifica = pds::intero(dip, di::DIP_QUALIFICA);
    // The qualification table is read only when both codes are set. The answer is 0 only if the
    // record is found, the situation is 'I' and the type is '1'; in the other cases the yearly
    // flag decides.
    if (qualifica != 0 && pds::intero(dip, di::DIP_SECONDO_CODICE_QUALIFICA) != 0) {
        std::vector<char> q(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 0, '2', ARCHIVIO_TABQU, q.data(), 1) ==
                1 &&
            fnCodiceSituazioneFamiliare(dip) == 'I' &&
            pds::lettera(q.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '1')
            return 0;
    }
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    // Same July cut as the data C: March 2022 looks at the flag of 2021.
    return flagSupplementare(ctx, mese >= 7 ? anno : anno - 1) ? 1 : 0;
}

int fnAssegniFamiliariDaDatiC(CalcoloBustaContext* ctx, char* pieno, char* mensile,
                              char* giornaliero) {
    // Outputs are cleared first because the qualification test may also answer 1 without filling
    // them. A caller that needs an amount must check it for zero as well as the return value.
    for (char* p : {pieno, mensile, giornaliero})
        if (p != nullptr) std::memset(p, 0, 7);
    const char* busta = ctx->recordBusta;
    const AnnoAssegni a =
        annoAssegni(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
    std::vector<char> datiC(2 * DIMENSIONE_RECORD, '\0');
    const int dipendente = pds::intero(ctx->anagraficaDipendente, di::DIP_NUMERO);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), a.anno,
                                                                     dipendente, 1, 0) != 0)
        return fnAssegniFamiliariDaQualifica(ctx);
    const Dec m = pds::dec(datiC.data(), pds::dipc::DC_ANF_INPS_MENSILE, a.elemento);
    const Dec g = pds::dec(datiC.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, a.elemento);
    // Both amounts are needed: one without the other counts as no data, and the qualification
    // decides.
    if (m.zero() || g.zero()) return fnAssegniFamiliariDaQualifica(ctx);
    if (mensile != nullptr) m.salva(mensile, 7);
    if (giornaliero != nullptr) g.salva(giornaliero, 7);
    if (pieno != nullptr) {
        const Dec ventisei = g * Dec::daIntero(GIORNI_MESE_ASSEGNI);
        // For a month of other than 26 days the full amount is 26 times the daily one, unless that
        // exceeds the monthly. With 100 a month, a daily 3.80 gives 98.80, while 3.90 would give
        // 101.40 and so gives 100.
        const bool parziale =
            pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) != GIORNI_MESE_ASSEGNI;
        (parziale && !(ventisei > m) ? ventisei : m).salva(pieno, 7);
    }
    return 1;
}

int fnAzzeraRigheAssegniFamiliari(CalcoloBustaContext* ctx, char* altriDati, int modo, int flag) {
    (void)altriDati;
    (void)flag;
    // The tests come before any change, so an excluded payslip keeps its rows and amounts.
    if (ctx == nullptr || ctx->recordBusta == nullptr || esclusa(ctx)) return modo;
    sbEliminaRighePersonalizzazione(ctx, "ANFCON");
    sbEliminaRighePersonalizzazione(ctx, "ANFCOA");
    char* busta = ctx->recordBusta;
    for (const pds::Campo* c :
         {&bu::BU_IMPORTO_CIG, &bu::BU_ANF_MENSILE, &bu::BU_TOTALE_IMPORTI_CIG})
        pds::setDec(busta, *c, Dec{});
    // The statement record is optional, so its daily amount is cleared only when there is one.
    if (ctx->datiSBuste != nullptr)
        pds::setDec(ctx->datiSBuste, pds::sbuste::SB_ANF_GIORNALIERO, Dec{});
    return 0;
}

void ANF_sbRiproporzionaImportoPerGiorni(char* importo, int giorni) {
    // Rounding the daily amount first shows in the result: where the currency rounds to cents, 100
    // over 13 days is 3.85 x 13 = 50.05, not 50.00.
    const Dec giornaliero =
        arrotonda(Dec::dividi(Dec::carica(importo, 7), Dec::daIntero(GIORNI_MESE_ASSEGNI)));
    arrotonda(giornaliero * Dec::daIntero(giorni)).salva(importo, 7);
}

void sbCalcolaImportoAssegniMese(CalcoloBustaContext* ctx, int senzaRiproporzione) {
    char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The band and these amounts start from zero at each calculation. BU_ANF_MENSILE and
    // BU_TOTALE_IMPORTI_CIG are written only when an amount is found;
    // fnAzzeraRigheAssegniFamiliari is what clears them.
    pds::setIntero(busta, bu::BU_FASCIA_ANF, 0);
    pds::setDec(busta, bu::BU_IMPORTO_CIG_2, Dec{});
    pds::setDec(busta, bu::BU_IMPORTO_CIG, Dec{});

    char pieno[7] = {};
    const int daDatiC = fnAssegniFamiliariDaDatiC(ctx, pieno, nullptr, nullptr);
    bool importoMese = false;
    bool dalHost = false;
    char mensile[7] = {}, giornaliero[7] = {};
    // The answer 1 alone is not enough, since it can come from the qualification with no amount. A
    // zero amount moves on to the table, which needs both a family size and an insurance code.
    if (daDatiC == 1 && !Dec::carica(pieno, 7).zero()) {
        pds::setDec(busta, bu::BU_IMPORTO_CIG, Dec::carica(pieno, 7));
        importoMese = true;
    } else if (pds::intero(dip, di::DIP_NUMERO_FAMILIARI) != 0 &&
               pds::intero(dip, di::DIP_CODICE_ASSICURATIVO) != 0) {
        std::vector<char> t(DIMENSIONE_RECORD, '\0');
        if (fnLeggiTabellaBusta(pds::intero(dip, di::DIP_CODICE_ASSICURATIVO), 0, '4',
                                ARCHIVIO_TABASS, t.data(), 1) == 1) {
            // From March 2022 the single allowance replaced the tables of families with children.
            const std::string_view codice = pds::testo(t.data(), ta::TA_CODICE_DENUNCIA);
            // The codes are compared together with their trailing blank.
            const bool tabellaCessata =
                fnDaMarzo2022(mese, anno) != 0 &&
                (codice == "11 " || codice == "12 " || codice == "13 " || codice == "14 " ||
                 codice == "15 " || codice == "16 " || codice == "19 ");
            if (!flagSupplementare(ctx, anno - 1) && !tabellaCessata)
                importoMese = importoDaTabella(ctx, t.data());
            // The allowance the host computes: a non-agricultural employee without an online
            // application, whose daily amount is the 26th part of the month.
            dalHost = importoMese && pds::lettera(t.data(), ta::TA_1287) == 'S';
        }
    }

    const int qualifica = fnAssegniFamiliariDaQualifica(ctx);
    if (importoMese) {
        fnAssegniFamiliariDaDatiC(ctx, nullptr, mensile, giornaliero);
        Dec g = Dec::carica(giornaliero, 7);
        // Host amounts may have no daily figure in the data C, so one is derived: 104 a month
        // gives 4 a day.
        if (g.zero() && dalHost)
            g = arrotonda(Dec::dividi(pds::dec(busta, bu::BU_IMPORTO_CIG),
                                      Dec::daIntero(GIORNI_MESE_ASSEGNI)));
        if (ctx->datiSBuste != nullptr)
            pds::setDec(ctx->datiSBuste, pds::sbuste::SB_ANF_GIORNALIERO, g);
        // The full-month amount is copied before the reduction by days, which overwrites
        // BU_IMPORTO_CIG.
        pds::setDec(busta, bu::BU_ANF_MENSILE, pds::dec(busta, bu::BU_IMPORTO_CIG));
        const int giorni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
        if (giorni != GIORNI_MESE_ASSEGNI && senzaRiproporzione == 0) {
            // Points into the payslip record itself, so saving through it changes the payslip
            // directly.
            char* assegno = pds::posto(busta, bu::BU_IMPORTO_CIG);
            if (qualifica == 1) {
                const Dec massimo = Dec::carica(mensile, 7);
                // Days times the daily amount, held to the monthly one: with 100 a month and 4 a
                // day, 20 days give 80 and 27 days give 100 instead of 108.
                Dec a = Dec::daIntero(giorni) * g;
                if (a > massimo) {
                    a = massimo;
                } else if (pds::intero(busta, bu::BU_NUMERO) > 0) {
                    char pagato[7] = {}, nuovo[7] = {};
                    // On a further payslip of the month, what the earlier ones paid counts towards
                    // the same monthly amount. If they paid 30 and this one would add 80 to a
                    // monthly 100, only 70 is left to pay.
                    ANF_sbImpErogatoBustePrec(std::atoi(ctx->codiceDittaTesto), busta, pagato,
                                              nullptr);
                    a.salva(nuovo, 7);
                    if (ANF_fnTestSuperamentoImportoMensile(pagato, nuovo, mensile) != 0)
                        a = massimo - Dec::carica(pagato, 7);
                }
                a.salva(assegno, 7);
            } else {
                ANF_sbRiproporzionaImportoPerGiorni(assegno, giorni);
            }
        }
        // Taken after the reduction by days, so the total is what this payslip pays, while
        // BU_ANF_MENSILE keeps the full month.
        pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG, pds::dec(busta, bu::BU_IMPORTO_CIG));
    }
    // Outside the block above, so the mark does not depend on an amount having been found. With
    // zero allowance days it is set only when the host mode is not 1.
    if (qualifica == 1 &&
        (pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) != 0 || ctx->modoHost != 1))
        pds::setLettera(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_ANF_QUALIFICA, '1');
}

// The allowance of earlier periods and the arrears, each a step of its own, with the removal of
// the rows they replace: 0 (done, or not due: not a base payslip, or no allowance on it).
int periodiPrecedentiEArretrati(CalcoloBustaContext* ctx) {
    // Reads the context without testing it: the caller must have ruled out a null context or
    // payslip and an excluded one, as sbAssegniPeriodiPrecedentiEArretrati does.
    const char* busta = ctx->recordBusta;
    if (ctx->datiBusta.tipoBusta != 'B' || pds::lettera(busta, bu::BU_DOCUMENTAZIONE_ANF) == 'N')
        return 0;
    // Must run before the arrears step: it sets the statement record's two totals back to zero,
    // and the later step adds to them. In the opposite order the arrears just added would be lost.
    sbAssegniPeriodiPrecedentiDaBusAnfp(ctx);
    sbEliminaRighePersonalizzazione(ctx, "ANFCON");
    sbEliminaRighePersonalizzazione(ctx, "ANFCOA");
    sbCalcolaArretratiAssegniFamiliari(ctx);
    for (int codice : {10446, 10447, 10448})
        fnRimuoviRigheCodiceCausale(ctx, codice);
    return 0;
}

int sbAssegniPeriodiPrecedentiEArretrati(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || esclusa(ctx)) return 0;
    return periodiPrecedentiEArretrati(ctx);
}

}  // namespace kal::payslip
