/*
 * Answers the host's questions on employees and payslips in two ways. The queries that need
 * company, employee or tax data build a context of their own, copy the caller's records into a
 * zeroed host record, load the context from it and drop both on return. The queries that only ask
 * whether a payslip exists open "buste" for reading and position on its key; they name the archive
 * without a folder, so the company's folder must be current first, as the employee filter makes
 * it. The rate of separate taxation is worked out by one routine on a loaded context, and its
 * exported entry does the loading.
 */
#include "payslip_engine/interfaccia/interrogazioni_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/causali_irpef_esterne.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/base/campi.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/anagrafica_unificata.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/ordini_centro_costo_buste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace dip = pds::dip;

constexpr char NESSUN_DIPENDENTE[] =
    "Non esistono dipendenti in forza da selezionare per l'immissione della busta paga.";
constexpr char NESSUN_DIPENDENTE_GRATIFICA[] =
    "Non esistono dipendenti in forza da selezionare per l'immissione della busta paga, oppure "
    "nessuno di essi ha attivata l'erogazione di gratifica aggiuntiva.";

// The starting point of the walk by name or by second code: that of the payslip's employee when
// he has a code and his master is read, the first employee of the order when he has none.
void partenzaRicerca(CalcoloBustaContext* ctx, int tipoChiave, int codice) {
    char* anagrafica = ctx->anagraficaDipendente;
    if (codice <= 0) {
        if (tipoChiave == 1) {
            pds::setTesto(anagrafica, dip::DIP_COGNOME, "");
            pds::setTesto(anagrafica, dip::DIP_NOME, "");
        } else {
            pds::setIntero(anagrafica, dip::DIP_CODICE_2, 0);
        }
        return;
    }
    // The master is read into a separate buffer, so that only the fields of the chosen order reach
    // the context. When the read fails, the start fields stay as the context had them.
    std::vector<char> letta(static_cast<std::size_t>(dip::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(letta.data(), ctx->annoRiferimento,
                                                          codice, 1, 1) != 0)
        return;
    if (tipoChiave == 1) {
        pds::copia(anagrafica, letta.data(), dip::DIP_COGNOME);
        pds::copia(anagrafica, letta.data(), dip::DIP_NOME);
    } else {
        pds::copia(anagrafica, letta.data(), dip::DIP_CODICE_2);
    }
}

}  // namespace

// The search runs on a private context, and only two things come back into the caller's payslip:
// the employee's number and the adjustment letter. With order 1 and code 25 the walk starts at the
// surname and name of employee 25; with order 0 it starts from number 25 itself, and no master is
// read beforehand.
int fnTrovaDipIdoneoBusta(char* busta, int azienda, int tipoChiave) {
    GuardiaModalitaWeb guardiaWeb;
    if (busta == nullptr) return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    std::vector<char> host(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    scriviParola(host.data(), bh::BH_AZIENDA, azienda);
    fnInizializzaContestoBusta(ctx, host.data());
    const int codice = pds::intero(busta, bu::BU_DIPENDENTE);
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, codice);
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    sbImpostaPeriodoRiferimento(ctx, 1);
    // This start reads the master of ctx->annoRiferimento, so it comes after the company and the
    // reference period have been set.
    if (tipoChiave == 1 || tipoChiave == 2) partenzaRicerca(ctx, tipoChiave, codice);
    // Only the answer 2 means that nobody is left. After other answers the number in the context's
    // master is copied back, which is the payslip's own code when the search did not move it.
    if (fnCercaDipendenteIdoneo(ctx, tipoChiave) == 2) {
        const char genere = pds::lettera(busta, bu::BU_GENERE);
        // A base payslip and an 'A' payslip with option 'N' do not depend on the additional bonus,
        // so their message leaves that cause out.
        if (genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N'))
            fnMessaggioBusta(14, 23, 0, 12, NESSUN_DIPENDENTE);
        else
            fnMessaggioBusta(12, 23, 0, 12, NESSUN_DIPENDENTE_GRATIFICA);
        return 0;
    }
    pds::setIntero(busta, bu::BU_DIPENDENTE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));
    pds::copia(busta, ctx->recordBusta, bu::BU_CONTRIBUTIVA);
    return 1;
}

// The payslip without year or month is answered before the folder is touched, so in that case the
// current folder does not change. Company 7 makes "/usr/pag/0007" current; the existence query and
// the eligibility check come after this step.
int fnFiltraNoBustaDipendente(int azienda, const char* anagrafica, char* busta, int tutti) {
    if (anagrafica == nullptr || busta == nullptr) return 0;
    if (pds::intero(busta, bu::BU_ANNO) <= 0 || pds::intero(busta, bu::BU_MESE) <= 0) return 1;
    char cartella[32];
    std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d", azienda);
    env::impostaCartellaCorrente(env::percorsoReale(cartella));
    // For an employee out of service the answer is the existence query turned round: a payslip
    // found gives 0, none found gives 1. The number -1 switches off the stop at a given payslip,
    // so the whole month counts.
    if (tutti == 0 && !fnDipendenteInForza(anagrafica))
        return fnEsisteAlmenoUnaBusta(pds::intero(busta, bu::BU_ANNO),
                                      pds::intero(busta, bu::BU_MESE),
                                      pds::intero(anagrafica, dip::DIP_NUMERO), -1) == 0
                   ? 1
                   : 0;
    return fnDipendenteIdoneoBusta(azienda, anagrafica, busta) != 0 ? 1 : 0;
}

// Positions ahead of the employee's first payslip of the year (month 0, blank kind, number 0) and
// reads forward in key order. The walk relies on that order: the employee's records of the year
// are adjacent and their months ascend, so the first record outside the range ends it.
int fnEsisteAlmenoUnaBusta(int anno, int mese, int dipendente, int numero) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    // The buffer takes the record length that the open archive reports, since each read fills a
    // whole record.
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    char* r = record.data();
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::setIntero(r, bu::BU_ANNO, anno);
    pds::setIntero(r, bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r, bu::BU_MESE, 0);
    pds::setLettera(r, bu::BU_GENERE, ' ');
    pds::setIntero(r, bu::BU_NUMERO, 0);
    int esiste = 0;
    // For month 3 and number 2, the payslips of January and February count, and so do those of
    // March met before the first one numbered 2. With a negative number the walk ends only at the
    // next month, employee, year or type, or when a read fails.
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) != anno ||
            pds::intero(r, bu::BU_DIPENDENTE) != dipendente || pds::intero(r, bu::BU_MESE) > mese)
            break;
        // The payslip being made and those after it in the month are not looked at.
        if (numero >= 0 && pds::intero(r, bu::BU_MESE) == mese &&
            pds::intero(r, bu::BU_NUMERO) == numero)
            break;
        // Payslips of other kinds are passed over without ending the walk, because one of kind 'A'
        // or 'B' may still follow.
        const char genere = pds::lettera(r, bu::BU_GENERE);
        if (genere == 'A' || genere == 'B') esiste = 1;
    }
    return esiste;
}

// One keyed read is enough here, with no walk. Unlike fnEsisteAlmenoUnaBusta, a failed opening
// gives 0 without a message.
int fnEsisteBustaBaseDipendenteMese(const char* busta, int dipendente) {
    if (busta == nullptr) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    char* r = record.data();
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::copia(r, busta, bu::BU_ANNO);
    pds::setIntero(r, bu::BU_DIPENDENTE, dipendente);
    pds::copia(r, busta, bu::BU_MESE);
    pds::setLettera(r, bu::BU_GENERE, 'B');
    pds::setIntero(r, bu::BU_NUMERO, 0);
    // In the order of the payslip key the first payslip at or after the base payslip number 0 of
    // the month is one of the base payslips of the employee's month when any exists.
    if (buste.leggiDaChiave(record) != 0) return 0;
    // The read also succeeds on a later key, for example the April payslip or another employee's
    // when March has no base payslip, so each field of the key but the number is compared again.
    return pds::lettera(r, bu::BU_TIPO) == 'B' &&
                   pds::intero(r, bu::BU_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
                   pds::intero(r, bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
                   pds::intero(r, bu::BU_DIPENDENTE) == dipendente &&
                   pds::lettera(r, bu::BU_GENERE) == 'B'
               ? 1
               : 0;
}

int fnBusteAggiungiOrdiniCentroCosto(int azienda) {
    // The fields are passed by position, so their sequence must follow the declaration of
    // labor::CampiOrdiniBuste. The shared routine reports its failures through the callback, which
    // shows them as payslip errors.
    static constexpr labor::CampiOrdiniBuste campi{&bu::BU_TIPO,
                                                   &bu::BU_ANNO,
                                                   &bu::BU_MESE,
                                                   &bu::BU_CENTRO_COSTO,
                                                   &bu::BU_SOTTOCENTRO_COSTO,
                                                   &bu::BU_DIPENDENTE,
                                                   &bu::BU_GENERE,
                                                   &bu::BU_NUMERO};
    return labor::fnAggiungiOrdiniCentroCostoBuste(
        "/usr/pag", azienda, campi, [](const char* testo) { sbErroreBusta(99, testo); });
}

// The caller's separate records are put together into a host record, so that the same full loading
// used for a host record also serves this call. The two output texts are touched only after the
// loading has succeeded.
int fnCaricaCausaliIRPEFEsportato(const char* busta, const char* altriDati,
                                  const char* nuovoConguaglio, const char* sBuste, int azienda,
                                  int valuta, char* ritenuta, char* imponibile) {
    GuardiaModalitaWeb guardiaWeb;
    if (busta == nullptr || altriDati == nullptr || nuovoConguaglio == nullptr ||
        sBuste == nullptr || ritenuta == nullptr || imponibile == nullptr)
        return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    std::vector<char> host(host::DIMENSIONE, '\0');
    // Each record has its own place: the payslip and the other data in the host record itself, the
    // adjustment record in its operation part and the SBuste data in its archive part, copied with
    // the length of that field.
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_ALTRI_DATI), altriDati, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(host::operazione(host.data()),
                           pds::busta_host_operazione::BHO_SLOT_NUOVO_CONGUAGLIO),
                nuovoConguaglio, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(host::archivi(host.data()), pds::busta_host_archivi::BHA_SBUSTE), sBuste,
                static_cast<std::size_t>(pds::busta_host_archivi::BHA_SBUSTE.lunghezza));
    scriviParola(host.data(), bh::BH_AZIENDA, azienda);
    scriviParola(host.data(), bh::BH_VALUTA, valuta);
    if (fnCaricaContestoBusta(ctx, host.data()) == 0) return 0;
    // A termination payslip of January or February carries the previous year's tax totals.
    std::vector<char> copia(ctx->recordBusta, ctx->recordBusta + DIMENSIONE_RECORD);
    // The totals are added to a copy of the payslip, which the item calculation then reads;
    // ctx->recordBusta keeps the figures it was loaded with.
    sbAggiungiTotaliFiscaliAnnoPrecedente(
        1, pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO), copia.data(),
        ctx->altriDatiBusta, ctx->datiNuovoConguaglio, ctx->datiSBuste);
    core::Dec trattenuta;
    core::Dec tassabile;
    const int esito =
        fnCaricaCausaliIRPEFBusta(copia.data(), nuovoConguaglio, sBuste, ctx->anagraficaDipendente,
                                  ctx->recordDitta, trattenuta, tassabile);
    // Both amounts pass through this one 7-byte buffer, so the first must be converted to text
    // before the second is saved. An amount of 1234.5 comes out with two decimals, 50, in a text
    // of 12 characters.
    char importo[7];
    trattenuta.salva(importo, 7);
    base::cfload(ritenuta, importo, 0, 7, base::TIPO_DECIMALE, 12, 2);
    tassabile.salva(importo, 7);
    base::cfload(imponibile, importo, 0, 7, base::TIPO_DECIMALE, 12, 2);
    return esito;
}

void sbAliquotaTassazioneSeparata(const CalcoloBustaContext* ctx, char* aliquota, const char* busta,
                                  const char* anagrafica) {
    // The year of the table is the payslip's reference year for the pay items, not the payslip's
    // own year. Year 0 or a failed read returns before `aliquota` is written, so a caller that
    // needs a defined value must clear it first.
    const int anno = pds::intero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI);
    std::vector<char> tabella(2 * DIMENSIONE_RECORD, '\0');
    if (anno == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', ARCHIVIO_DETRAZ, tabella.data(), 0) != 1)
        return;
    // The recorded rate comes first and hides the other two cases, whatever the incomes are.
    const core::Dec propria = core::Dec::carica(ctx->imposta.aliquotaTassazioneSeparata, 7);
    // The incomes are tested through their sum: 0 and 18,000 give 18,000, so one year with income
    // is enough to leave the first band's rate aside.
    const core::Dec redditi = pds::dec(anagrafica, dip::DIP_REDDITO_ANNO_PRECEDENTE_1) +
                              pds::dec(anagrafica, dip::DIP_REDDITO_ANNO_PRECEDENTE_2);
    core::Dec rate;
    if (!propria.zero()) {
        rate = propria;
    } else if (redditi.zero()) {
        rate = pds::dec(tabella.data(), pds::detraz::DZ_ALIQUOTA, 0);
    } else {
        // Arrears of 10,000 with contributions of 1,000 give a base of 9,000; a separate tax of
        // 2,070 with nothing in BU_1819 gives 2,070 * 100 / 9,000 = 23. The test for zero guards
        // the division.
        const core::Dec base =
            pds::dec(busta, bu::BU_978) - pds::dec(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA);
        if (!base.zero())
            rate = core::Dec::dividi(
                (pds::dec(busta, bu::BU_IMPOSTA_SEPARATA) + pds::dec(busta, bu::BU_1819)) *
                    core::Dec::daIntero(100),
                base);
    }
    rate.salva(aliquota, 7);
}

// The output is cleared before the payslip is even tested, so each early return after that leaves
// a rate of 0. The return value is the same on success and on refusal: the caller has only the
// rate to go by.
int fnCalcolaAliquotaTassazioneSeparataEsportato(const char* busta, int azienda, int valuta,
                                                 char* aliquota) {
    if (aliquota == nullptr) return 0;
    core::Dec{}.salva(aliquota, 7);
    if (busta == nullptr) return 0;
    GuardiaModalitaWeb guardiaWeb;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    std::vector<char> host(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    scriviParola(host.data(), bh::BH_AZIENDA, azienda);
    scriviParola(host.data(), bh::BH_VALUTA, valuta);
    // The loading follows a fixed order: the context receives the payslip, the company is read,
    // the master is found by the payslip's year and employee, and the header comes last because it
    // can bring the employee's recorded rate that sbAliquotaTassazioneSeparata looks at first.
    fnInizializzaContestoBusta(ctx, host.data());
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    if (labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(
            ctx->anagraficaDipendente, ctx->datiSupplementariDipendente, anno,
            pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return 0;
    if (fnCaricaTestataBusta(ctx, ctx->altriDatiBusta, anno, 1) != 0) return 0;
    sbAliquotaTassazioneSeparata(ctx, aliquota, ctx->recordBusta, ctx->anagraficaDipendente);
    return 0;
}

}  // namespace kal::payslip
