/*
 * Works out whether an event that runs on into the payslip's month moves into another indemnity
 * band, and counts the sickness and waiting days that belong to it. The two event routines read
 * the employee's indemnity record, find the continuation in the month's attendance summary, and
 * store the days before and the days in total in a DatiStrEvento. The band rules then compare the
 * two counts and set the state and the percentage. The statement routines share one scan of the
 * payslip archive, which a callback can end early. Dates are day numbers, so subtracting them
 * gives days.
 */
#include "payslip_engine/eventi/str_evento_continuato.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

int32_t ultimoGiorno(int anno, int mese) {
    return core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
}

// The employee's indemnity record (contract kind '3', letter 'I') into `record`; false without a
// contract code or record.
bool leggiIndennita(const CalcoloBustaContext* ctx, char* record) {
    if (pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA) == 0) return false;
    // The key is laid over blanks, so key fields not set here are searched as spaces. The contract
    // code is copied as its two raw bytes, and the buffer must hold DIMENSIONE_RECORD bytes.
    std::memset(record, ' ', DIMENSIONE_RECORD);
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA), 2);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    return fnLeggiTabellaBusta(0, 0, '3', ARCHIVIO_TABCO, record, 0) == 1;
}

// The first entry of the payslip month's summary under `codice` (a split month takes only the
// entries of its part): its start and end.
bool continuazioneNelMese(CalcoloBustaContext* ctx, int codice, const char* evento, int32_t* inizio,
                          int32_t* fine) {
    // The buffer starts at zero and the answer of the read is not used: the type letter 'R' is
    // what shows that a summary was found.
    std::vector<char> r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), ctx->annoRiferimento,
                  ctx->meseRiferimento, r.data());
    if (pds::lettera(r.data(), rp::RP_TIPO) != 'R') return false;
    const bool diviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
        // A start day of 0 marks the end of the entries, so they have to be stored without gaps.
        const int primo = pds::intero(r.data(), rp::RP_EVP_INIZIO, i);
        if (primo == 0) break;
        if (pds::intero(r.data(), rp::RP_EVP_CODICE, i) != codice) continue;
        // In a split month an entry with the right code can belong to the other part; it is passed
        // over and the search goes on.
        if (diviso && fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, primo, evento, 'C') == 0)
            continue;
        *inizio = core::numeroGiorno(pds::intero(r.data(), rp::RP_ANNO),
                                     pds::intero(r.data(), rp::RP_MESE), primo);
        *fine = pds::data(r.data(), rp::RP_EVP_FINE, i);
        return true;
    }
    return false;
}

// The band rules of the indemnity record over the days before and the days in total.
void statoFascia(const char* contratto, DatiStrEvento* dati) {
    // Both day counts must be in dati before this runs. The state is only set, never cleared, so a
    // value from an earlier call stays when neither rule applies.
    Dec prima, totale;
    const int fasciaPrima = fnFasciaImportoContratto(dati->giorniPrima, &prima, contratto);
    const int fasciaTotale = fnFasciaImportoContratto(dati->giorniTotali, &totale, contratto);
    const int soglia = pds::intero(contratto, tc::TC_STR_SOGLIA_GIORNI);
    // Both comparisons are strict: with a threshold of 3, going from 2 days to 5 gives state 2,
    // but going from 2 to exactly 3 or from 3 to 5 does not.
    if (pds::lettera(contratto, tc::TC_CARENZA_CONTEGGIO) == 'S' && soglia != 0 &&
        dati->giorniPrima < soglia && dati->giorniTotali > soglia) {
        dati->stato = 2;
        dati->percentualeFascia = totale;
    }
    // This rule comes last, so a change of band replaces state 2 with 1. The percentage is the one
    // of the total days in both cases.
    if (pds::lettera(contratto, tc::TC_STR_CAMBIO_FASCIA) == 'S' && fasciaPrima != fasciaTotale) {
        dati->stato = 1;
        dati->percentualeFascia = totale;
    }
}

std::string_view personalizzazione(const std::vector<char>& definizione) {
    return pds::testo(definizione.data(), pds::causa::CA_CLASSE);
}

// The reading service passes the caller's pointer through untyped; it has to point to the int that
// collects the days. A payslip whose items cannot be read adds nothing, and the answer 1 is given
// in either case.
int visitaCarenzaMese(char* busta, void* p) {
    std::vector<char> causali(DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0)
        *static_cast<int*>(p) += giorniCarenzaBusta(causali.data());
    return 1;
}

// The sickness statements of kinds 'M' and 'N' of the employee's month, in key order, given to
// `visita` until it answers false.
template <typename Visita>
void scorriProspetti(int anno, int dipendente, int mese, Visita visita) {
    isam::ArchivioAperto a("buste", 'r', 'm');
    if (!a) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste", a.errore());
        sbErroreBusta(99, testo);
        return;
    }
    for (char genere : {'M', 'N'}) {
        // Each kind starts from a fresh zeroed record, so the search begins at the lowest
        // statement number of that kind.
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        pds::setLettera(r.data(), pm::PM_TIPO, 'B');
        pds::setIntero(r.data(), pm::PM_ANNO, anno);
        pds::setIntero(r.data(), pm::PM_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), pm::PM_MESE, mese);
        pds::setLettera(r.data(), pm::PM_GENERE, genere);
        for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            // The read continues in key order past the wanted group, so the first foreign record
            // ends this kind. The break moves on to the next kind, whereas a visitor that answers
            // false ends the whole scan.
            if (pds::lettera(r.data(), pm::PM_TIPO) != 'B' ||
                pds::intero(r.data(), pm::PM_ANNO) != anno ||
                pds::intero(r.data(), pm::PM_DIPENDENTE) != dipendente ||
                pds::intero(r.data(), pm::PM_MESE) != mese ||
                pds::lettera(r.data(), pm::PM_GENERE) != genere)
                break;
            if (!visita(r.data())) return;
        }
    }
}

int giorniCertificato(const char* p) {
    return pds::data(p, pm::PM_DATA_EVENTO_27) - pds::data(p, pm::PM_INIZIO_EVENTO) + 1;
}

}  // namespace

// The definition of item `codice` of "/usr/pag/base/causa"; false when it cannot be read.
bool leggiDefinizione(int codice, std::vector<char>& definizione) {
    // The buffer is sized and zeroed before the code is checked, so after a failure it holds no
    // data of an earlier item.
    definizione.assign(DIMENSIONE_RECORD, '\0');
    return codice > 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa",
                                                             definizione.data(), 1) >= 1;
}

// The days (end - start + 1) of the payslip's waiting-day items MCAREN and CARRIM.
int giorniCarenzaBusta(const char* causali) {
    int giorni = 0;
    std::vector<char> d;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // The first code of 0 ends the item list, while an item without a readable definition is
        // only passed over.
        if (codice == 0) break;
        if (!leggiDefinizione(codice, d)) continue;
        const std::string_view p = personalizzazione(d);
        if (p.substr(0, 6) != "MCAREN" && p.substr(0, 6) != "CARRIM") continue;
        // Both ends count: from the 10th to the 12th is 12 - 10 + 1 = 3 days.
        giorni +=
            pds::data(causali, cb::CB_DATA_FINE, i) - pds::data(causali, cb::CB_DATA_INIZIO, i) + 1;
    }
    return giorni;
}

// Needed before a band calculation, since the band routines write the state only when a rule
// applies and leave dati alone when they answer 0.
void sbAzzeraDatiStr(DatiStrEvento* dati) {
    *dati = DatiStrEvento{};
}

// Returns the 1-based number of the first band whose limit is not below the days, so the limits
// must ascend. With limits 3, 20 and 180, 15 days fall in band 2 and 20 days still do. Beyond the
// last limit the answer is 0 and the percentage is not written.
int fnFasciaImportoContratto(int giorni, Dec* percentuale, const char* contratto) {
    for (int i = 0; i < tc::TC_CARENZA_LIMITE_GIORNI.ripetizioni; ++i)
        if (giorni <= pds::intero(contratto, tc::TC_CARENZA_LIMITE_GIORNI, i)) {
            *percentuale = pds::dec(contratto, tc::TC_CARENZA_PERCENTUALE_GIORNI, i);
            return i + 1;
        }
    return 0;
}

// With a rate the value is quantity times rate times percentage: 5 x 60 at 80 gives 240, and a
// percentage of 0 means the full 300. Without a rate the item's own amount per unit is used: an
// amount of 300 over a quantity of 10 gives 120 for 4. If that quantity is zero too, the value
// stays 0, which avoids the division.
void sbValoreQuantitaCausale(Dec quantita, const char* causali, int indice, Dec* valore) {
    *valore = Dec{};
    if (quantita.zero()) return;
    const Dec unitario = pds::dec(causali, cb::CB_TARIFFA, indice);
    if (!unitario.zero()) {
        *valore = quantita * unitario;
        const Dec percentuale = pds::dec(causali, cb::CB_PERCENTUALE, indice);
        if (!percentuale.zero()) *valore = Dec::dividi(*valore * percentuale, Dec::daIntero(100));
        return;
    }
    const Dec colonna = pds::dec(causali, cb::CB_QUANTITA, indice);
    if (colonna.zero()) return;
    *valore = Dec::dividi(pds::dec(causali, cb::CB_IMPORTO, indice), colonna) * quantita;
}

int fnFasciaEventoCarenza(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                          const char* riepilogo, int codice, const char* evento,
                          DatiStrEvento* dati) {
    char contratto[DIMENSIONE_RECORD];
    if (!leggiIndennita(ctx, contratto)) return 0;
    int32_t inizioC = 0, fineC = 0;
    if (!continuazioneNelMese(ctx, codice, evento, &inizioC, &fineC)) return 0;
    // Example: an event from 10 to 12 March, a March summary and a continuation from 1 to 5 April
    // give 3 days before and 22 + 5 = 27 in total. The total runs to the end of the summary's
    // month, not to the end date passed in.
    dati->giorniPrima = fine - inizio + 1;
    dati->giorniTotali =
        (ultimoGiorno(pds::intero(riepilogo, rp::RP_ANNO), pds::intero(riepilogo, rp::RP_MESE)) -
         inizio + 1) +
        (fineC - inizioC + 1);
    statoFascia(contratto, dati);
    return 1;
}

// The bands are tested in order and the limits of the second are inclusive. Days that fall in a
// gap between the configured limits give 0, which the caller compares like any other band.
int fnFasciaGiorniContratto(int giorni, const char* contratto) {
    if (giorni <= pds::intero(contratto, tc::TC_STR_LIMITE_PRIMA)) return 1;
    if (pds::intero(contratto, tc::TC_STR_SECONDA_DA) <= giorni &&
        giorni <= pds::intero(contratto, tc::TC_STR_SECONDA_A))
        return 2;
    if (giorni > pds::intero(contratto, tc::TC_STR_TERZA_OLTRE)) return 3;
    return 0;
}

// Two separate cases give 1: a part-timer, by pay code or flag, with own monthly hours and
// part-time type 'I'; or an employee with hours class '3' and mode 'S' who has neither part-time
// sign nor own monthly hours.
int fnOreMensiliTipoI(const char* anagrafica, const char* qualifica) {
    const std::string_view codice = pds::testo(qualifica, pds::tabqu::TQ_70);
    const bool paga2 = codice == "O2" || codice == "I2";
    const bool oreMensili = !pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero();
    const bool pt = pds::lettera(anagrafica, di::DIP_FLAG_PART_TIME) == 'S';
    if ((paga2 || pt) && oreMensili && pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I')
        return 1;
    if (pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO) == '3' &&
        pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S' && !pt && !paga2 && !oreMensili)
        return 1;
    return 0;
}

int fnCertificatoMalattiaBusta(const char* busta, int32_t inizio, int32_t fine, char* prospetto) {
    bool trovato = false;
    scorriProspetti(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE),
                    pds::intero(busta, bu::BU_MESE), [&](const char* p) {
                        // The linked payslip key is compared with the payslip's bytes from the
                        // second one on, leaving out the first. The period must match at both ends
                        // as well.
                        if (std::memcmp(pds::posto(p, pm::PM_BUSTA_COLLEGATA), busta + 1,
                                        pm::PM_BUSTA_COLLEGATA.lunghezza) != 0 ||
                            pds::data(p, pm::PM_INIZIO_PERIODO) != inizio ||
                            pds::data(p, pm::PM_FINE_PERIODO) != fine)
                            return true;
                        std::memcpy(prospetto, p, DIMENSIONE_RECORD);
                        // The first match is copied whole and ends the scan. The output needs room
                        // for DIMENSIONE_RECORD bytes and stays untouched when the answer is 0.
                        trovato = true;
                        return false;
                    });
    return trovato ? 1 : 0;
}

// Mode 'N' adds the days of later statements in the same month; any other mode looks back at the
// month before and adds its waiting days and the nearby statements.
int fnGiorniCertificatiCollegati(const char* prospetto, char modo) {
    const int anno = pds::intero(prospetto, pm::PM_ANNO);
    const int dipendente = pds::intero(prospetto, pm::PM_DIPENDENTE);
    const int mese = pds::intero(prospetto, pm::PM_MESE);
    int giorni = 0;
    if (modo == 'N') {
        const char genere = pds::lettera(prospetto, pm::PM_GENERE);
        const int numero = pds::intero(prospetto, pm::PM_NUMERO);
        scorriProspetti(anno, dipendente, mese, [&](const char* p) {
            if (pds::lettera(p, pm::PM_GENERE) != genere || pds::intero(p, pm::PM_NUMERO) <= numero)
                return true;
            // A later statement with the same start is an extension, so only the days beyond the
            // given end are added: an end moved from the 10th to the 15th adds 5. A relapse with
            // another start adds its full length, and anything else adds nothing.
            if (pds::data(p, pm::PM_INIZIO_EVENTO) == pds::data(prospetto, pm::PM_INIZIO_EVENTO))
                giorni += pds::data(p, pm::PM_DATA_EVENTO_27) -
                          pds::data(prospetto, pm::PM_DATA_EVENTO_27);
            else if (pds::lettera(p, pm::PM_RICADUTA) == 'R')
                giorni += giorniCertificato(p);
            return true;
        });
        return giorni;
    }
    // January looks back to December of the year before.
    int annoP = anno, meseP = mese - 1;
    if (meseP < 1) {
        meseP = 12;
        --annoP;
    }
    int carenza = 0;
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            annoP, meseP, dipendente, "AB", 0, meseP, ' ', 0, 0, visitaCarenzaMese, &carenza) >= 0)
        giorni += carenza;
    const int32_t inizio = pds::data(prospetto, pm::PM_INIZIO_PERIODO);
    scorriProspetti(annoP, dipendente, meseP, [&](const char* p) {
        // The bytes up to the statement number identify a statement; on reaching the given one
        // itself the scan stops, so it is not added to its own total.
        if (std::memcmp(p, prospetto, pm::PM_NUMERO.offset + pm::PM_NUMERO.lunghezza) == 0)
            return false;
        const int32_t fine = pds::data(p, pm::PM_FINE_PERIODO);
        // The gap is the difference between the two dates: 30 still links the statements, 31 does
        // not. Open statements, with no end date, are left out.
        if (fine != 0 && fine < inizio && inizio - fine <= 30)
            giorni += fine - pds::data(p, pm::PM_INIZIO_PERIODO) + 1;
        return true;
    });
    return giorni;
}

int fnFasciaEventoContinuato(CalcoloBustaContext* ctx, int32_t inizio, int32_t fineVecchia,
                             int codice, const char* evento, DatiStrEvento* dati) {
    char contratto[DIMENSIONE_RECORD];
    if (!leggiIndennita(ctx, contratto)) return 0;
    int32_t inizioC = 0, fineC = 0;
    if (!continuazioneNelMese(ctx, codice, evento, &inizioC, &fineC)) return 0;
    int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento - 1;
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    // The old part is taken to run to the end of the month before the reference month. For April,
    // a start on 28 March, an old end on 30 March and a continuation from 1 to 4 April give 3 days
    // before and 4 + 4 = 8 in total.
    dati->giorniPrima = fineVecchia - inizio + 1;
    dati->giorniTotali = (ultimoGiorno(anno, mese) - inizio + 1) + (fineC - inizioC + 1);
    // A change of day band sets state 1 without a percentage. It runs before statoFascia, whose
    // rules can still replace the state with 2 or add the percentage.
    if (pds::lettera(contratto, tc::TC_STR_FASCIA_GIORNI) == 'S' &&
        fnFasciaGiorniContratto(dati->giorniPrima, contratto) !=
            fnFasciaGiorniContratto(dati->giorniTotali, contratto))
        dati->stato = 1;
    statoFascia(contratto, dati);
    return 1;
}

}  // namespace kal::payslip
