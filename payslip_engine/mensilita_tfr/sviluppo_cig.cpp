/*
 * Works out the wage supplement of one payslip row from its stored cigsol record, then writes the
 * outcome to that record and to the row. The calculation runs on copies of the payslip, the
 * new-adjustment data and the other data; two closures at the end bring the chosen results back,
 * so a return before them leaves the caller's three buffers as they were. When the item belongs to
 * another month, a callback collects that month's payslips over the person's employments, and
 * their figures replace those of the payslip in work. The order of the steps matters, because each
 * one reads what the earlier ones left in the copies.
 */
#include "payslip_engine/mensilita_tfr/sviluppo_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/ore_mensili_part_time.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cs = pds::cigsol;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";

// The general table's record of the period (record code 54, number 1) and the solidarity
// contracts' records (record code 83).
constexpr int CODICE_TABELLA_GENERALE = 54;

// The month view of the employee's calendar record.
constexpr std::size_t LUNGHEZZA_CALENDARIO = 768;

bool inizia(std::string_view codice, std::string_view prefisso) {
    // A code shorter than the prefix yields a shorter substring and simply compares unequal, so no
    // length check is needed.
    return codice.substr(0, prefisso.size()) == prefisso;
}

// SOLFIG does not begin with SOLID, so it needs a comparison of its own.
bool solidarieta(std::string_view codice) {
    return inizia(codice, "SOLID") || codice == "SOLFIG";
}

// Only a result of exactly 1 counts as read; whatever else the archive call returns becomes false.
bool leggiTabellaGenerale(char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_GENERALE, ARCHIVIO_TABE, record,
                                               1) == 1;
}

int aziendaContesto(const CalcoloBustaContext* ctx) {
    // The code is text padded with blanks on the left; atoi skips them, so "   1" gives 1.
    return std::atoi(ctx->codiceDittaTesto);
}

// The CIG event of the item: 1 with `evento` filled, else 0.
bool eventoCausale(int azienda, int causale, const char* busta, const char* rbuste, char* evento) {
    // Cleared before the lookup, so that nothing from an earlier use of the buffer can pass for
    // event data.
    std::memset(evento, 0, DIMENSIONE_RECORD);
    return fnLeggiEventoCIG_AssociatoAllaCausale(azienda, causale, busta, 0, rbuste, evento) >= 1;
}

// The reference payslip of a month: the last base payslip of the month of any of the person's
// employee codes, with its other data and new-adjustment data; the reference pay and the working
// hours of a later payslip of the month add up with those read before it.
struct BustaRiferimento {
    // Stays false until a first payslip has been read; the buffers below mean something only once
    // it is true.
    bool trovata = false;
    std::vector<char> busta = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> altri = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> lavoro = std::vector<char>(DIMENSIONE_RECORD, '\0');
};

// Called back for the payslips the standard reader finds; `dati` is the BustaRiferimento that
// cercaBustaRiferimento hands over, and it carries the state from one call to the next.
int bustaRiferimentoLetta(char* busta, void* dati) {
    auto* rif = static_cast<BustaRiferimento*>(dati);
    std::vector<char> nc(DIMENSIONE_RECORD, '\0');
    // When the new-adjustment data cannot be read the buffer is zeroed, so the payslip counts with
    // no pay and no hours instead of leftovers of the failed read.
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), labor::files::MODO_LEGGI,
                                                         1) != 0)
        std::fill(nc.begin(), nc.end(), '\0');
    // Only a payslip numbered above 0 adds to what was read before; one numbered 0 starts again
    // from its own figures. With number 0 at 1,500.00 and 80 hours and then number 1 at 400.00 and
    // 20 hours, the record kept shows 1,900.00 and 100 hours. All its other fields are those of
    // the last payslip read.
    if (rif->trovata && pds::intero(busta, bu::BU_NUMERO) > 0) {
        aggiungi(nc.data(), ab::AB_NC_RETRIBUZIONE_TEORICA,
                 dec(rif->lavoro.data(), ab::AB_NC_RETRIBUZIONE_TEORICA));
        aggiungi(nc.data(), ab::AB_NC_ORE, dec(rif->lavoro.data(), ab::AB_NC_ORE));
    }
    rif->trovata = true;
    std::memcpy(rif->busta.data(), busta, DIMENSIONE_RECORD);
    labor::files::fnLAVAccessoAltriDatiBustaW32(busta, rif->altri.data(), labor::files::MODO_LEGGI,
                                                1);
    // Replaced only here, after the sums above have taken the earlier pay and hours out of it.
    rif->lavoro = nc;
    return 1;
}

// Gathers the employee numbers of the person first, then reads the payslips of the month for each.
// On failure it just returns, leaving `trovata` false, and the caller goes on with the payslip in
// work.
void cercaBustaRiferimento(const char* anagrafica, int mese, int anno, BustaRiferimento& rif) {
    std::vector<int> rapporti;
    {
        // The inner block ends the life of this archive object before the payslips are read; only
        // the list of numbers is needed after it.
        isam::ArchivioAperto dip("dip", 'r', 'm');
        if (!dip) {
            char testo[96];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: dip",
                          dip.errore());
            sbErroreBusta(99, testo);
            return;
        }
        if (dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return;
        const std::string_view persona = pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE);
        fnScorriRapportiLavoratore(dip, anno, persona, [&](const char* r) {
            rapporti.push_back(pds::intero(r, di::DIP_NUMERO));
        });
    }
    // The order of the list counts: the last payslip read is the one whose record and dates are
    // kept.
    for (const int dipendente : rapporti)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese,
                                                           ' ', 0, 0, bustaRiferimentoLetta, &rif);
}

}  // namespace

int sbNuovaCig_SviluppoCausali(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char* altriDati) {
    const int azienda = aziendaContesto(ctx);
    char* r = riga(ctx, n);
    const int causale = codiceRiga(ctx, n);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    // Without the path of the cigsol work archive there is no record to develop from, so the row
    // is left alone.
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return 0;
    // Copies of the payslip, the new-adjustment record and the other data.
    std::vector<char> copiaBusta(busta, busta + DIMENSIONE_RECORD);
    // The zeros matter beyond the copy: the record fills only the first DIMENSIONE_RECORD bytes,
    // which must therefore never exceed this size, and the rest stays zero.
    std::vector<char> lavoro(3000, '\0');
    // Both data records may be null: the development then starts from zeros, and `riporta` skips
    // the one that has nowhere to go.
    if (datiNuovoConguaglio != nullptr)
        std::memcpy(lavoro.data(), datiNuovoConguaglio, DIMENSIONE_RECORD);
    // Reset in the copy only, so the steps below do not start from the value in the caller's
    // record.
    setDec(lavoro.data(), ab::AB_NC_VALORE_RIPOSI, Dec{});
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (altriDati != nullptr) std::memcpy(altri.data(), altriDati, DIMENSIONE_RECORD);
    const char* anagrafica = ctx->anagraficaDipendente;
    const char* ditta = ctx->recordDitta;
    std::vector<char> cigsol(LUNGHEZZA_RECORD_CIGSOL, '\0');
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    std::vector<char> generale(DIMENSIONE_RECORD, '\0');
    auto scriviRiga = [&] {
        const Dec netta = dec(cigsol.data(), cs::CS_INTEGRAZIONE_NETTA);
        // The unit amount is derived backwards from the net total: 480.00 over 60 hours gives 8.00
        // an hour. The row's amount is the net figure itself, so rounding of the unit amount
        // cannot change what is paid.
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, dividi(netta, dec(cigsol.data(), cs::CS_ORE)));
        setDec(r, rcb::RCB_PERCENTUALE, Dec{});
        setDec(r, rcb::RCB_IMPORTO, netta);
        // The mark is the byte value 1, not the character '1', so code that tests it must compare
        // with the number.
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    };
    // What the development leaves on the payslip's records: the ceilings, the accruals the
    // supplement carries.
    auto riporta = [&] {
        // Only the ceilings and the four deductions go back. The reference pay, hours and contract
        // figures that the steps change in `lavoro` serve this item alone and must not reach the
        // payslip's own record.
        if (datiNuovoConguaglio != nullptr) {
            sbCopiaMassimaliCig(datiNuovoConguaglio, lavoro.data(), 1, 1);
            for (int k = 0; k < 4; ++k)
                pds::setDec(datiNuovoConguaglio, ab::AB_NC_DEDUZIONI,
                            pds::dec(lavoro.data(), ab::AB_NC_DEDUZIONI, k), k);
        }
        if (altriDati != nullptr)
            for (int k = 0; k < 4; ++k)
                pds::setDec(altriDati, ab::AB_DETRAZIONE_RATEI,
                            pds::dec(altri.data(), ab::AB_DETRAZIONE_RATEI, k), k);
    };
    // Looked up while `copiaBusta` is still the payslip in work; step 6 may replace it with
    // another month's payslip.
    const bool conEvento =
        eventoCausale(azienda, causale, copiaBusta.data(), ctx->recordRBuste, evento.data());
    // Month and year must both be filled, otherwise the event counts as having no reference month.
    // The flag also decides about the accruals: they are worked out only when it is false, here in
    // step 1 as well as in step 9.
    const bool conMeseRiferimento = conEvento &&
                                    pds::intero(evento.data(), ec::EC_MESE_RIFERIMENTO_CIG) != 0 &&
                                    pds::intero(evento.data(), ec::EC_ANNO_RIFERIMENTO_CIG) != 0;
    // 1. The row the host's entry window is editing: valued from its stored record.
    if (ctx->integrazioneSalariale.rigaInImmissione == n + 1 &&
        fnLeggiRecordCigsol(percorso, causale, 0, copiaBusta.data(), cigsol.data()) == 1) {
        // In this branch a missing general table only skips the accruals and the carrying back;
        // the row is still valued from the stored net amount. In the full development below the
        // same failure ends the routine with 0.
        if (leggiTabellaGenerale(generale.data())) {
            if (!conMeseRiferimento)
                sbRateiInDetrazioneCig(ctx, anagrafica, ditta, cigsol.data(), generale.data(),
                                       lavoro.data(), altri.data(), n);
            riporta();
        }
        scriviRiga();
        return 1;
    }
    // 2. The tables and the reference pay of the context's reference month.
    if (!leggiTabellaGenerale(generale.data())) return 0;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    // Only a negative result stops the row; zero is accepted and the development goes on.
    if (leggiFondo(azienda, ditta, copiaBusta.data(), fondo.data()) < 0) return 0;
    std::vector<char> calendario(LUNGHEZZA_CALENDARIO, '\0');
    // When the calendar of the month cannot be read the whole block is skipped, and the reference
    // pay already in `lavoro` remains in use.
    if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), ctx->annoRiferimento,
                                  ctx->meseRiferimento) == 0) {
        // The routines below write into this trial copy. The hours go there too, where the two pay
        // routines receive them, but of all they leave in it only the reference pay is taken over
        // into `lavoro`.
        std::vector<char> copia = lavoro;
        char riposi[7] = {};
        // This code goes up to the caller as it is, since it asks for the payslip to stop, while 0
        // only says that this row was not developed.
        if (fnOreLavorabiliPeriodoCig(ctx, calendario.data(), ditta, anagrafica, copiaBusta.data(),
                                      copia.data(), pds::posto(copia.data(), ab::AB_NC_ORE), riposi,
                                      1) == ORE_PART_TIME_NON_DISPONIBILE)
            return ORE_PART_TIME_NON_DISPONIBILE;
        if (sbRetribuzioneRiferimentoCig(ctx, calendario.data(), ditta, anagrafica,
                                         copiaBusta.data(), copia.data(), 1) != 0)
            return 0;
        // A building pay this engine cannot work out yet stops the payslip (its message was
        // shown): a supplement on a reference pay without it would be too low.
        const int edile =
            sbRetribuzioneRiferimentoEdili(ctx, ditta, anagrafica, copiaBusta.data(), copia.data());
        // Tested ahead of the general check for negative results, so that this code reaches the
        // caller whatever its sign.
        if (edile == ORE_PART_TIME_NON_DISPONIBILE) return ORE_PART_TIME_NON_DISPONIBILE;
        if (edile < 0) return 0;
        // The packed field is copied as raw bytes between two records of the same layout; the 7
        // must stay equal to the width of the field.
        std::memcpy(pds::posto(lavoro.data(), ab::AB_NC_RETRIBUZIONE_TEORICA),
                    pds::posto(copia.data(), ab::AB_NC_RETRIBUZIONE_TEORICA), 7);
    }
    // 3. The row's record.
    if (fnLeggiRecordCigsol(percorso, causale, 0, copiaBusta.data(), cigsol.data()) != 1) return 0;
    // The hours of the row win over those stored in the record. The unit amount written at the end
    // is divided by these same hours, so row and record agree.
    std::memcpy(pds::posto(cigsol.data(), cs::CS_ORE), pds::posto(r, rcb::RCB_ORE), 7);
    // Reference month and year are cleared first and filled again only when step 6 finds a
    // payslip, so a month left by an earlier calculation does not survive.
    pds::setIntero(cigsol.data(), cs::CS_ANNO_RIFERIMENTO, 0);
    pds::setIntero(cigsol.data(), cs::CS_MESE_RIFERIMENTO, 0);
    int meseRif = ctx->meseRiferimento, annoRif = ctx->annoRiferimento;
    int importoFisso = pds::lettera(copiaBusta.data(), bu::BU_PART_TIME) == 'P' ? 1 : 0;
    // Taken before any ceiling is loaded: step 4 lets the loader write into this copy and brings
    // only the ceilings over to `lavoro`.
    std::vector<char> copiaLavoro = lavoro;
    if (conEvento) {
        // 4. The ceilings of the event's link.
        char evcigbs[LUNGHEZZA_PERCORSO] = {};
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        if (fnPathArchivioEvCigBs(0, evcigbs) > 0 &&
            fnLeggiRecordEvCigBs(evcigbs, copiaBusta.data(), causale, legame.data()) == 1) {
            const std::string_view codice = codiceCigsol(cigsol.data());
            // Solidarity items keep the ceilings they already have unless the event carries the
            // 'X' mark; other items take those of the link.
            if (!solidarieta(codice) ||
                pds::lettera(evento.data(), ec::EC_SISTEMA_MARZO_2017) == 'X') {
                // One-letter fields turned into terminated strings, the form in which the loader
                // receives its flags.
                const char flagFondo[2] = {pds::lettera(cigsol.data(), cs::CS_FLAG_FONDO), '\0'};
                const char flagUnico[2] = {pds::lettera(legame.data(), eb::EB_MASSIMALE_UNICO),
                                           '\0'};
                fnCaricaMassimaliCig(ctx, copiaLavoro.data(), flagFondo, flagUnico);
                sbCopiaMassimaliCig(lavoro.data(), copiaLavoro.data(), 1, 1);
            }
            // Set whenever a link was read, for solidarity items too, because it stands outside
            // the condition above.
            setDec(cigsol.data(), cs::CS_MASSIMALE_EVENTO, dec(legame.data(), eb::EB_MASSIMALE));
        }
        // 5. The reference month: the event's, or that of the event's first day.
        int meseEvento = 0, annoEvento = 0;
        if (conMeseRiferimento) {
            meseEvento = pds::intero(evento.data(), ec::EC_MESE_RIFERIMENTO_CIG);
            annoEvento = pds::intero(evento.data(), ec::EC_ANNO_RIFERIMENTO_CIG);
        }
        const int primo = pds::data(cigsol.data(), cs::CS_DAL);
        // The first day overrides the event's month, but only when it falls outside the context's
        // month. With context 5/2024, a first day of 28/4/2024 gives 4/2024 even if the event says
        // 3/2024; a first day of 6/5/2024 leaves 3/2024 in place.
        if (primo != 0) {
            const core::DataCivile d = core::dataDaNumero(primo);
            if (d.mese != ctx->meseRiferimento || d.anno != ctx->annoRiferimento) {
                meseEvento = d.mese;
                annoEvento = d.anno;
            }
        }
        // Two zeros mean that the item belongs to the context's own month, and the payslip in work
        // stays the reference.
        if (meseEvento != 0 && annoEvento != 0) {
            // Assigned before the search, so the month changes even when no payslip is found; the
            // days of step 7 are then counted on this month with the dates of the payslip in work.
            meseRif = meseEvento;
            annoRif = annoEvento;
            // 6. The reference payslip: the person's base payslips of that month.
            BustaRiferimento rif;
            cercaBustaRiferimento(anagrafica, meseRif, annoRif, rif);
            if (rif.trovata) {
                // From here on the recalculation, the part-time flag and the employment dates all
                // come from the reference payslip.
                copiaBusta = rif.busta;
                importoFisso = pds::lettera(copiaBusta.data(), bu::BU_PART_TIME) == 'P' ? 1 : 0;
                // The record keeps the month of the payslip itself, before the shift below.
                pds::setIntero(cigsol.data(), cs::CS_MESE_RIFERIMENTO, meseRif);
                pds::setIntero(cigsol.data(), cs::CS_ANNO_RIFERIMENTO, annoRif);
                if (pds::lettera(ditta, dt::DT_ORARIO_CALCOLATO) == 'S') {
                    // A company that pays the month before has its days counted on that month: a
                    // reference payslip of 1/2024 is stored as 1/2024, while step 7 works on
                    // 12/2023.
                    if (--meseRif == 0) {
                        meseRif = 12;
                        --annoRif;
                    }
                }
                // The reference month's figures; the ceilings stay the payslip's where the
                // reference payslip has none.
                const bool conTabella =
                    !dec(rif.lavoro.data(), ab::AB_NC_SOGLIA_MASSIMALE_CIG).zero();
                const bool conFondoRif =
                    !dec(rif.lavoro.data(), ab::AB_NC_FONDO_PRIMA_SOGLIA).zero();
                // Only the pay, hours and contract figures listed here are replaced. The rest of
                // `lavoro`, the deductions among them, stays that of the payslip in work because
                // `riporta` writes it back there.
                for (const pds::Campo* campo :
                     {&ab::AB_NC_TIPO_RETRIBUZIONE, &ab::AB_NC_DIVISORE_GIORNALIERO,
                      &ab::AB_NC_GIORNI_FUORI_RAPPORTO, &ab::AB_NC_ORE_CONTRATTO,
                      &ab::AB_NC_PERCENTUALE_PART_TIME, &ab::AB_NC_MENSILITA, &ab::AB_NC_ORE,
                      &ab::AB_NC_SECONDA_PERCENTUALE, &ab::AB_NC_RETRIBUZIONE_TEORICA,
                      &ab::AB_NC_RIDUCI_ALIQUOTA_FONDO, &ab::AB_TIPO_PART_TIME})
                    pds::copia(lavoro.data(), rif.lavoro.data(), *campo);
                // The two flags are independent: a reference payslip with table ceilings but no
                // fund ceilings replaces the first kind and leaves the second.
                sbCopiaMassimaliCig(lavoro.data(), rif.lavoro.data(), conTabella ? 1 : 0,
                                    conFondoRif ? 1 : 0);
            }
        }
    }
    // 7. Days of the reference month and of the employment in it.
    const int giorniPrima = pds::intero(cigsol.data(), cs::CS_GIORNI_PERIODO);
    // Both old counts are kept because the fields are overwritten below, and the comparison after
    // that needs them.
    const int lavoratiPrima = pds::intero(cigsol.data(), cs::CS_GIORNI_LAVORATI);
    int giorni = 0, lavorati = 0;
    // With 'S' both counts are left at zero and no days are worked out.
    if (pds::lettera(cigsol.data(), cs::CS_TREDICI_MENSILITA) != 'S') {
        giorni = core::giorniNelMese(annoRif, meseRif);
        const core::DataCivile fine =
            core::dataDaNumero(pds::data(copiaBusta.data(), bu::BU_DATA_CESSAZIONE));
        const core::DataCivile inizio =
            core::dataDaNumero(pds::data(copiaBusta.data(), bu::BU_DATA_ASSUNZIONE));
        // An end date counts only when it falls in the reference month; the last day worked is
        // included, so an end on the 20th gives 20 days.
        lavorati = (fine.anno == annoRif && fine.mese == meseRif) ? fine.giorno : giorni;
        // The day of hiring is itself worked, hence the minus one. In a month of 30 days a hiring
        // on the 11th leaves 30 - 10 = 20 days; with an end on the 20th as well, 20 - 10 = 10.
        if (inizio.anno == annoRif && inizio.mese == meseRif) lavorati -= inizio.giorno - 1;
    }
    pds::setIntero(cigsol.data(), cs::CS_GIORNI_PERIODO, giorni);
    pds::setIntero(cigsol.data(), cs::CS_GIORNI_LAVORATI, lavorati);
    // Once the days differ from the stored ones the manual mark is taken off, and this must happen
    // before the recalculation receives the record.
    if (giorni != giorniPrima || lavorati != lavoratiPrima)
        pds::setLettera(cigsol.data(), cs::CS_MANUALE, ' ');
    // 8. The item.
    fnNuovaCig_SviluppoCausale_Ricalcola2(azienda, anagrafica, copiaBusta.data(), lavoro.data(),
                                          ctx->recordRBuste, cigsol.data(), nullptr, nullptr,
                                          importoFisso, meseRif, annoRif);
    // 9. The accruals, and the record written back.
    if (!conMeseRiferimento)
        sbRateiInDetrazioneCig(ctx, anagrafica, ditta, cigsol.data(), generale.data(),
                               lavoro.data(), altri.data(), n);
    // Saved after the recalculation and the accruals, which both work on the record in memory; an
    // earlier write would store figures that are not final.
    sbScriviRecordCigsol(ctx, percorso, cigsol.data());
    riporta();
    // 10. The row.
    scriviRiga();
    return 1;
}

}  // namespace kal::payslip
