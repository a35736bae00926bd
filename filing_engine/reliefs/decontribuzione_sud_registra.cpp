/*
 * Turns the month's "DS" markers into final relief amounts and declaration items, one worker
 * record at a time. For each marker it rereads the worker's tele_r and tele_r2 records and the
 * payslip, totals what the tele_ril entries already relieve, takes that from the room for relief
 * and keeps 30 % of the rest. The result goes back to tele_r2 and, outside a recomputation, a
 * positive one is posted as a DESU or ACAS item. A carried excess and a first-record flag pass
 * between records of one worker, so that worker's markers have to be read one after another.
 */
#include "filing_engine/reliefs/decontribuzione_sud_registra.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/employees/periodo_recupero_2021.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/decontribuzione_sud_filtro.hpp"
#include "filing_engine/posting/esclusioni_tele_ril.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_acas.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_archivi_temp.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_netto.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_parametri.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele700.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::salvaDecimale;
using core::Dec;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace dp = pds::dip;

namespace r2c = pds::tele_r2;
namespace ril = pds::tele_ril;
namespace cdm = pds::codm10;
// The marker records of the month.
namespace coda = pds::mtele700;

constexpr int LD = 7;
constexpr int LUNGHEZZA_TELE_R2 = r2c::tracciato.lunghezza;
// The worker's declaration-record key the marker carries: type to progressive.
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = coda::M7_PROGRESSIVO.fine();
constexpr int SEZIONE_SGRAVIO_INTERO = 10;
// The importoSgravio is 30 % of the contributions left.
constexpr int PERCENTUALE_SGRAVIO = 30;

Dec percento(Dec importo, int percentuale) {
    return Dec::dividi(importo * Dec::daIntero(percentuale), Dec::daIntero(100));
}

// Matches "10" or "11" only when a blank or a zero byte follows: "10 " is taken, "100" is not.
bool pseudoCodice(const char* c) {
    return c[0] == '1' && (c[1] == '0' || c[1] == '1') && (c[2] == ' ' || c[2] == '\0');
}

bool codiceVuoto(const char* c) {
    for (int i = 0; i < 4; ++i)
        if (c[i] != ' ' && c[i] != '\0') return false;
    return true;
}

// State of the tele_ril scans, handed to the visitor as `dati`. The inputs are filled once,
// `dipendente` changes before the scan of each employee code, and the two totals are read after
// the last scan.
struct ContestoTeleRil {
    int azienda;
    int dipendente;
    const char* chiaveLavoratore;
    Dec imponibile, tredicesima, baseTredicesima;
    bool interoMese;
    bool primo;
    // Shares are added without currency rounding; fnDecontribuzioneSudRegistra rounds the sums.
    Dec sgravato, ulteriore;
};

// Adds one slot to the totals if it counts: a real code other than ACAS, a nonzero amount, a code
// table record marked "X" in CDM_SGRAVIO_NETTO, and acceptance by the filter. Failing one of these
// leaves the totals as they were.
void contaPosto(ContestoTeleRil* c, const char* codice, const char* campoImporto) {
    if (codiceVuoto(codice) || std::memcmp(codice, "ACAS", 4) == 0 || pseudoCodice(codice)) return;
    const Dec importo = Dec::carica(campoImporto, LD);
    if (importo.zero()) return;
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), nullptr, nullptr);
    std::memcpy(voce->Codice, codice, 4);
    std::vector<char> recordCodice(cdm::tracciato.lunghezza, ' ');
    if (fnLeggiTabellaCodiceDM10(voce.get(), recordCodice.data()) != 1 ||
        !pds::inizia(recordCodice.data(), cdm::CDM_SGRAVIO_NETTO, "X"))
        return;
    const Dec a = arrotondatoValuta(importo);
    char trovato[LD];
    if (fnDecontribuzioneSud_TeleRil_Filtra(c->azienda, c->dipendente, c->chiaveLavoratore,
                                            recordCodice.data(), trovato, 0) == 0)
        return;
    // An amount of this section is never split: it goes in whole with the worker's first record
    // and is left out for the later ones, which would count it again.
    if (pds::intero(recordCodice.data(), cdm::CDM_SEZIONE) == SEZIONE_SGRAVIO_INTERO) {
        if (c->primo) c->sgravato += a;
    } else if (c->interoMese) {
        // Nothing to split: no thirteenth-month base, and a relief base equal to the taxable base.
        // A taxable base of zero also lands here when the relief base is zero too.
        c->sgravato += a;
    } else if (!c->imponibile.zero()) {
        // The part of the month that the thirteenth-month base does not cover, and that base.
        Dec resto = c->imponibile - c->tredicesima;
        // Example: taxable base 2000, thirteenth 500, its base 300, amount 100. The first total
        // gets 1500 * 100 / 2000 = 75, the second 300 * 100 / 2000 = 15. A thirteenth above the
        // taxable base would make the first share negative, hence the floor.
        if (resto.segno() < 0) resto = Dec{};
        c->sgravato += Dec::dividi(resto * a, c->imponibile);
        c->ulteriore += Dec::dividi(c->baseTredicesima * a, c->imponibile);
    }
}

int visitaTeleRil(const char* record, void* dati) {
    auto* c = static_cast<ContestoTeleRil*>(dati);
    // Both pairs of a repetition go through the same test and add to the same totals. The count is
    // that of RIL_CODICE, so the debit fields need at least as many repetitions.
    for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
        contaPosto(c, pds::posto(record, ril::RIL_CODICE_DEBITO, i),
                   pds::posto(record, ril::RIL_IMPORTO_DEBITO, i));
        contaPosto(c, pds::posto(record, ril::RIL_CODICE, i),
                   pds::posto(record, ril::RIL_IMPORTO, i));
    }
    return 1;
}

// The company's employee codes of the year whose tax code is `codiceFiscale`; -1 when the
// people archive cannot be opened.
int codiciDipendente(int azienda, int anno, const char* codiceFiscale, std::vector<int>* codici) {
    isam::ArchivioAperto a(fmt::format("/usr/pag/{:04d}/dip", azienda), 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(),
                             fmt::format("/usr/pag/{:04d}/dip", azienda));
        return -1;
    }
    // Only the type is set in the start key, so the walk covers the type 'A' records and tests
    // year and tax code on each. One person can have several codes, and all of them are collected.
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    for (int rc = a.leggiDaChiave(r); rc == 0 && pds::lettera(r, dp::DIP_TIPO) == 'A';
         rc = a.leggiSuccessivo(r))
        if (pds::intero(r.data(), dp::DIP_ANNO) == anno &&
            std::memcmp(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codiceFiscale,
                        dp::DIP_CODICE_LAVORATORE.lunghezza) == 0)
            codici->push_back(pds::intero(r.data(), dp::DIP_NUMERO));
    return 0;
}

// The day the worker's importoSgravio period ends when it ends within the month before its last
// day; 0 otherwise (also when the C data cannot be read).
int giornoFineNelMese(int anno, int mese, int dipendente) {
    std::vector<char> dipc(labor::files::LUNGHEZZA_RECORD_DIPC, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    const int32_t fine = pds::data(dipc.data(), pds::dipc::DC_FINE_DECONTRIBUZIONE);
    if (fine == 0) return 0;
    const core::DataCivile d = core::dataDaNumero(fine);
    // Example: an end on the 15th of a 30-day month gives 15; an end on the 30th or in another
    // month gives 0, which the caller takes as no cut by days.
    if (d.anno != anno || d.mese != mese || d.giorno >= core::giorniNelMese(anno, mese)) return 0;
    return d.giorno;
}

}  // namespace

// Adds the month's already relieved amounts to what `sgravato` and `ulteriore` hold on entry, over
// all employee codes sharing the worker's tax code. An output that is not null must therefore
// start as a valid decimal, zero for a plain total. A null input returns 0 and a failed scan -1,
// both with the outputs untouched.
int fnDecontribuzioneSud_LeggiTeleRil(const char* parametri, const char* chiaveLavoratore,
                                      const char* teleR, const char* teleR2, const char* busta,
                                      char* sgravato, char* ulteriore, int primo) {
    if (parametri == nullptr || chiaveLavoratore == nullptr || teleR == nullptr ||
        teleR2 == nullptr || busta == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    std::vector<int> codici;
    if (codiciDipendente(azienda, annoParametri(parametri),
                         pds::posto(chiaveLavoratore, mt::MT_LAVORATORE), &codici) < 0)
        return -1;
    ContestoTeleRil c{};
    c.azienda = azienda;
    c.chiaveLavoratore = chiaveLavoratore;
    c.imponibile = pds::dec(teleR, pds::tele_r::TR_IMPONIBILE);
    c.tredicesima = pds::dec(teleR2, r2c::TR2_TREDICESIMA);
    c.baseTredicesima = pds::dec(teleR2, r2c::TR2_BASE_TREDICESIMA);
    c.interoMese =
        c.baseTredicesima.zero() && pds::dec(teleR2, r2c::TR2_BASE_SGRAVIO) == c.imponibile;
    c.primo = primo != 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    int esito = 0;
    for (int codice : codici) {
        c.dipendente = codice;
        esito = fnScorriTeleRilDipendente(azienda, anno, mese, codice,
                                          pds::posto(chiaveLavoratore, mt::MT_POSIZIONE),
                                          visitaTeleRil, &c);
        if (esito < 0) return -1;
    }
    if (sgravato != nullptr) (Dec::carica(sgravato, LD) + c.sgravato).salva(sgravato, LD);
    if (ulteriore != nullptr) (Dec::carica(ulteriore, LD) + c.ulteriore).salva(ulteriore, LD);
    return esito;
}

// A marker whose records or payslip cannot be read is skipped and the walk goes on, so 0 does not
// mean that each worker was declared; it also comes back when the marker key cannot be selected. A
// nonzero result means that the marker or payslip archive did not open.
int fnDecontribuzioneSudRegistra(char* parametri, const char* posizione,
                                 const char* chiaveRicalcolo, int ricalcolo) {
    if (parametri == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    // An explicit position wins over the one in the recomputation key; with neither, markers of
    // every position are taken.
    const char* filtro = posizione != nullptr ? posizione
                         : chiaveRicalcolo != nullptr
                             ? pds::posto(chiaveRicalcolo, mt::MT_POSIZIONE)
                             : nullptr;

    const std::string nomeMarcatori = ricalcolo ? "mtel7002" : "mtele700";
    const std::string percorsoMarcatori = env::KalGetEnv32("HOME") + "/" + nomeMarcatori;
    isam::ArchivioAperto marcatori(percorsoMarcatori, 'r', 'm');
    if (!marcatori) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", marcatori.errore(),
                             percorsoMarcatori);
        return marcatori.errore() != 0 ? marcatori.errore() : -1;
    }
    const std::string percorsoBuste = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(percorsoBuste, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorsoBuste);
        return buste.errore() != 0 ? buste.errore() : -1;
    }
    int16_t indici = 0;
    if (isam::ais_indexinfo(marcatori.handle(), &indici, 0) != 0 ||
        marcatori.selezionaChiave(indici - 1) != 0)
        return 0;
    const std::string tr2Ricalcolo = percorsoTeleR2Ricalcolo();

    // The start key has blanks for the tax code, to begin ahead of the month's workers. The walk
    // itself is bounded only by the "DS" type, so year, month and position are tested on each
    // marker.
    std::vector<char> m(static_cast<std::size_t>(marcatori.lunghezzaRecord()), '\0');
    std::memcpy(m.data(), "DS", 2);
    pds::setIntero(m.data(), mt::MT_MESE, mese);
    pds::setIntero(m.data(), mt::MT_ANNO, anno);
    std::memset(pds::posto(m.data(), mt::MT_LAVORATORE), ' ', mt::MT_LAVORATORE.lunghezza);
    std::vector<char> lavoratore(mt::tracciato.lunghezza, '\0');
    std::vector<char> dc(mt::tracciato.lunghezza, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    std::vector<char> busta(static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), 2048)),
                            '\0');
    std::vector<char> nuovoConguaglio(labor::files::LUNGHEZZA_RECORD_BUSTA, '\0');
    std::string ultimoLavoratore;
    Dec riporto;
    bool primo = false;

    for (int rc = marcatori.leggiDaChiave(m); rc == 0 && std::memcmp(m.data(), "DS", 2) == 0;
         rc = marcatori.leggiSuccessivo(m)) {
        if (pds::intero(m.data(), mt::MT_ANNO) != anno ||
            pds::intero(m.data(), mt::MT_MESE) != mese)
            continue;
        if (filtro != nullptr &&
            std::memcmp(pds::posto(m.data(), mt::MT_POSIZIONE), filtro, LUNGHEZZA_POSIZIONE) != 0)
            continue;
        std::fill(lavoratore.begin(), lavoratore.end(), '\0');
        std::memcpy(lavoratore.data(), m.data(), LUNGHEZZA_CHIAVE_LAVORATORE);
        std::memcpy(lavoratore.data(), "DC", 2);
        const char* codiceLavoratore = pds::posto(lavoratore.data(), mt::MT_LAVORATORE);
        // Only a DC record that is found and has "S" in MT_OPZIONE_N leaves the worker out; when
        // none is found, the worker goes on.
        if (fnCercaRecordMtele(azienda, "DC", anno, mese,
                               pds::posto(lavoratore.data(), mt::MT_POSIZIONE), codiceLavoratore,
                               pds::intero(lavoratore.data(), mt::MT_PROGRESSIVO),
                               dc.data()) == 1 &&
            pds::inizia(dc.data(), mt::MT_OPZIONE_N, "S"))
            continue;
        if (fnAccessoRecordTeleR(azienda, lavoratore.data(), teleR.data(), 'C', ACCESSO_LEGGI) != 0)
            continue;
        const int letturaR2 =
            ricalcolo ? fnAccessoRecordTeleR2Path(0, tr2Ricalcolo.c_str(), lavoratore.data(),
                                                  teleR2.data(), 'C', ACCESSO_LEGGI)
                      : fnAccessoRecordTeleR2(azienda, lavoratore.data(), teleR2.data(), 'C',
                                              ACCESSO_LEGGI);
        if (letturaR2 != 0) continue;

        const std::string codice(codiceLavoratore, mt::MT_LAVORATORE.lunghezza);
        // Comes after the skips above, so a record dropped there does not start a new worker. If a
        // payslip read below fails, `primo` stays true and the worker's next record counts the
        // section 10 amounts instead.
        if (codice != ultimoLavoratore) {
            ultimoLavoratore = codice;
            riporto = Dec{};
            primo = true;
        }
        std::fill(busta.begin(), busta.end(), '\0');
        std::memcpy(busta.data(), pds::posto(m.data(), coda::M7_BUSTA), coda::M7_BUSTA.lunghezza);
        if (buste.leggiEsatto(busta) != 0) continue;
        const char genere = pds::lettera(busta, bu::BU_GENERE);
        const char* conguaglio = nullptr;
        if (genere == 'A' || genere == 'B') {
            if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                    busta.data(), nuovoConguaglio.data(), labor::files::MODO_LEGGI, 1) != 0)
                continue;
            conguaglio = nuovoConguaglio.data();
        }

        // What the reconciliation already relieves, with what the worker's earlier record could
        // not take.
        char* r2 = teleR2.data();
        // The outputs are fields of r2 itself, so amounts already in them are added to. The
        // function takes its inputs from r2 before storing, which lets both share the buffer.
        fnDecontribuzioneSud_LeggiTeleRil(parametri, lavoratore.data(), teleR.data(), r2,
                                          busta.data(), pds::posto(r2, r2c::TR2_GIA_SGRAVATO),
                                          pds::posto(r2, r2c::TR2_ULTERIORE_SGRAVATO),
                                          primo ? 1 : 0);
        primo = false;
        const Dec ulteriore = arrotondatoValuta(pds::dec(r2, r2c::TR2_ULTERIORE_SGRAVATO));
        pds::setDec(r2, r2c::TR2_ULTERIORE_SGRAVATO, ulteriore);
        Dec sgravato = arrotondatoValuta(pds::dec(r2, r2c::TR2_GIA_SGRAVATO)) + ulteriore + riporto;
        // Read now because sbDecontribuzioneSud_Netto writes over this field below; until then it
        // is the ceiling for what can count as relieved.
        const Dec sgravio = pds::dec(r2, r2c::TR2_SGRAVIO);
        riporto = Dec{};
        // Example: ceiling 300, relieved 350: 300 is stored and 50 carried. If the worker's next
        // record has 20 of its own, it starts from 70. An excess left after the worker's last
        // record is dropped.
        if (sgravato > sgravio) {
            riporto = sgravato - sgravio;
            sgravato = sgravio;
        }
        pds::setDec(r2, r2c::TR2_GIA_SGRAVATO, sgravato);

        // The importoSgravio: 30 % of the contributions left, for the days of the importoSgravio
        // period.
        char netto[LD];
        // Has to follow the store of the capped amount, which it subtracts. With 1000 of
        // contributions, 100 not covered and 200 relieved, the net is 900 and the room 700.
        sbDecontribuzioneSud_Netto(r2, netto, pds::posto(r2, r2c::TR2_SGRAVIO));
        Dec importoSgravio = pds::dec(r2, r2c::TR2_SGRAVIO);
        if (!Dec::carica(netto, LD).zero()) {
            // Going on from a room of 700: 30 % is 210, and a period ending on the 15th of a
            // 30-day month leaves 210 * 15 / 30 = 105.
            importoSgravio = percento(importoSgravio, PERCENTUALE_SGRAVIO);
            const int giorno =
                giornoFineNelMese(anno, mese, pds::intero(busta.data(), bu::BU_DIPENDENTE));
            if (giorno > 0)
                importoSgravio = Dec::dividi(importoSgravio * Dec::daIntero(giorno),
                                             Dec::daIntero(core::giorniNelMese(anno, mese)));
        }
        // Rounded after both the percentage and the days, so the day share is not taken from a
        // rounded amount.
        importoSgravio = arrotondatoValuta(importoSgravio);
        pds::setDec(r2, r2c::TR2_SGRAVIO, importoSgravio);

        if (ricalcolo) {
            fnAccessoRecordTeleR2Path(0, tr2Ricalcolo.c_str(), lavoratore.data(), r2, 'C',
                                      ACCESSO_SCRIVI);
            continue;
        }
        // Stored before the amount is tested, so a record without relief still gets its updated
        // fields and only goes without an item.
        fnAccessoRecordTeleR2(azienda, lavoratore.data(), r2, 'C', ACCESSO_SCRIVI);
        if (importoSgravio.segno() <= 0) continue;
        if (fnPeriodoDopoGiugno2022(parametri) == 1) {
            // Lives to the end of this branch: the posting sees the payslip's employee and INPS
            // position in the parameters, and the earlier values are back before the next marker.
            const DipendenteBustaParametri guardia(parametri, busta.data());
            // The item is filed under the worker's tele_r key.
            fnPostaVoceTeleRVConNota(parametri, teleR.data(), "DESU", "N", anno, mese, nullptr,
                                     pds::posto(r2, r2c::TR2_SGRAVIO));
        } else {
            sbPostaVoceACAS(parametri, lavoratore.data(), busta.data(), conguaglio,
                            pds::posto(r2, r2c::TR2_SGRAVIO));
            // These two flags reach the archive only through the rewrite of tele_r that follows;
            // the DESU branch leaves them as they are.
            pds::setTesto(teleR.data(), pds::tele_r::TR_INDICATORE_SEZIONE_140, "S");
            pds::setTesto(teleR.data(), pds::tele_r::TR_INDICATORE_SEZIONE_140_2, "S");
            fnAccessoRecordTeleR(azienda, lavoratore.data(), teleR.data(), 'C', ACCESSO_SCRIVI);
        }
    }
    return 0;
}

}  // namespace kal::filing
