/*
 * Replays a past month for one worker and compares or declares the result. Both entry functions
 * hand fnRicalcolaTeleR2Mese a 7-byte total set to zero; it moves the run's parameters to the past
 * month and walks the worker's "DC" records. For each record the payslip reader calls
 * fnBustaRicalcoloTeleR2, which works the payslips that belong to it, then the markers are worked
 * and the relief is read back from the recomputation's archive. Parameters and work archives are
 * held by guard objects, so every return restores the first and deletes the second before anything
 * is posted.
 */
#include "filing_engine/reliefs/decontribuzione_sud_ricalcolo.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_archivi_temp.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_mese.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_registra.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using core::Dec;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace lf = labor::files;

constexpr int LD = 7;
namespace r2 = pds::tele_r2;
namespace dt = pds::ditte;
namespace par = pds::parametri;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_TELE_R2 = r2::tracciato.lunghezza;
// tele_r2: the amounts a recomputation starts without.
constexpr const pds::Campo* TR2_RICALCOLATI[] = {&r2::TR2_GIA_SGRAVATO, &r2::TR2_ULTERIORE_SGRAVATO,
                                                 &r2::TR2_TREDICESIMA,
                                                 &r2::TR2_ANTICIPO_TREDICESIMA};
constexpr int LUGLIO = 7;
constexpr int ANNO_DESU = 2022;

// The run's declaration month and year set to another month, given back on leaving.
class MeseParametri {
  public:
    // The old values are read before the new ones are written. The buffer is the caller's and must
    // outlive this object, since the destructor writes into it.
    MeseParametri(char* parametri, int mese, int anno) : parametri_(parametri) {
        salvati_[0] = pds::intero(parametri, par::PAR_ANNO);
        salvati_[1] = pds::intero(parametri, par::PAR_MESE);
        pds::setIntero(parametri, par::PAR_ANNO, anno);
        pds::setIntero(parametri, par::PAR_MESE, mese);
    }
    ~MeseParametri() {
        pds::setIntero(parametri_, par::PAR_ANNO, salvati_[0]);
        pds::setIntero(parametri_, par::PAR_MESE, salvati_[1]);
    }
    // A copy would write the saved month back a second time, at a moment nobody expects.
    MeseParametri(const MeseParametri&) = delete;
    MeseParametri& operator=(const MeseParametri&) = delete;

  private:
    char* parametri_;
    int salvati_[2];  // the declaration year and month
};

// The recomputation's work archives, deleted on leaving.
class ArchiviRicalcolo {
  public:
    ArchiviRicalcolo() : pronti_(sbCreaArchiviTempDecontribuzione() == 0) {}
    // Deletion does not depend on `pronti_`, so archives left by a creation that failed halfway
    // are dealt with too.
    ~ArchiviRicalcolo() { sbCancellaArchiviTempDecontribuzione(); }
    ArchiviRicalcolo(const ArchiviRicalcolo&) = delete;
    ArchiviRicalcolo& operator=(const ArchiviRicalcolo&) = delete;
    bool pronti() const { return pronti_; }

  private:
    bool pronti_;
};

// What the payslip visitor needs, handed through the reader's `void*`. The pointers are borrowed
// from ricalcolaRecord and its callers; `teleR2` is one buffer shared by all payslips of the same
// worker record.
struct ContestoRicalcolo {
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* supplementari;
    const char* recordLavoratore;
    const char* teleR;
    char* teleR2;
};

// Question and answer of the nested search for a 'B' payslip; `trovata` is only ever raised, so a
// later payslip that does not match cannot undo a match.
struct RicercaBustaB {
    const char* parametri;
    const char* recordLavoratore;
    bool trovata = false;
};

// Whether the payslip belongs to the worker record: its INPS position is found and its
// new-adjustment data read (into `conguaglio`).
bool bustaDelRecord(const char* parametri, const char* recordLavoratore, const char* busta,
                    char* conguaglio) {
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    // The order matters: the first call fills `posizione` and the second fills `conguaglio`, and
    // the third compares the payslip with the worker record using both. A position result of zero
    // or below already excludes the payslip.
    return fnLeggiPosizioneINPS_Busta(aziendaParametri(parametri), busta, posizione.data()) > 0 &&
           lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio, lf::MODO_LEGGI, 0) == 0 &&
           fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordLavoratore, busta, conguaglio,
                                          posizione.data()) == 0;
}

int visitaBustaB(char* busta, void* dati) {
    auto* r = static_cast<RicercaBustaB*>(dati);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    if (bustaDelRecord(r->parametri, r->recordLavoratore, busta, conguaglio.data())) {
        r->trovata = true;
        return 2;
    }
    return 1;
}

// Works one payslip of the month into the record's `teleR2`. Every exit returns 1, so a payslip
// that is passed over gives the reader the same answer as one that was worked.
int fnBustaRicalcoloTeleR2(char* busta, void* dati) {
    auto* c = static_cast<ContestoRicalcolo*>(dati);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    if (!bustaDelRecord(c->parametri, c->recordLavoratore, busta, conguaglio.data())) return 1;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    // An 'A' payslip with number 0 gives way to a 'B' payslip of the same employee, month and
    // worker record. With both present the 'A' one leaves here and the 'B' one is worked on its
    // own visit, because ricalcolaRecord reads kinds "AB"; without this test the month would be
    // worked from both.
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::intero(busta, bu::BU_NUMERO) == 0) {
        RicercaBustaB ricerca{c->parametri, c->recordLavoratore};
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "B", 0, mese, ' ', 0, 0,
                                                 visitaBustaB, &ricerca);
        if (ricerca.trovata) return 1;
    }
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0'), altri(LUNGHEZZA_RECORD, '\0');
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    // A payslip is worked only with all three sets of data. Mind the different success values: the
    // two archive reads give 0, fnPreparaDatiQualifica gives 1.
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0 ||
        lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
        fnPreparaDatiQualifica(busta, conguaglio.data(), qualifica.data()) != 1)
        return 1;
    // A recomputation applies the thirteenth-month rule whatever the company's choice.
    std::vector<char> azienda(c->recordAzienda, c->recordAzienda + dt::tracciato.lunghezza);
    // The blank goes into a local copy, because the company record belongs to the caller and is
    // used again for the next payslips.
    pds::setTesto(azienda.data(), dt::DT_SENZA_TREDICESIMA, " ");
    sbDecontribuzioneSudMese(c->parametri, azienda.data(), c->dipendente, c->supplementari, busta,
                             altri.data(), voci.data(), conguaglio.data(), qualifica.data(),
                             c->recordLavoratore, c->teleR, c->teleR2, 1);
    return 1;
}

// The recomputed relief of one worker record into `totale`; false when its tele_r or tele_r2
// record is missing.
bool ricalcolaRecord(char* parametri, const char* recordAzienda, const char* dipendente,
                     const char* supplementari, const char* dc, Dec* totale) {
    // Runs in a fixed order: read the stored records, create the work archives, work all payslips,
    // work the markers, read the relief.
    const int azienda = aziendaParametri(parametri);
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    if (fnAccessoRecordTeleR(azienda, dc, teleR.data(), dc[1], ACCESSO_LEGGI) != 0 ||
        fnAccessoRecordTeleR2(azienda, dc, teleR2.data(), dc[1], ACCESSO_LEGGI) != 0)
        return false;
    // Created anew for each "DC" record, so markers of one record cannot be worked again with the
    // next. The object must live until the relief has been read below, as its destructor deletes
    // the archives.
    const ArchiviRicalcolo archivi;
    if (!archivi.pronti()) return true;
    // `teleR2` was just read with the amounts stored for the month; they are cleared before the
    // first payslip so that the recomputation does not build on them.
    for (const pds::Campo* campo : TR2_RICALCOLATI)
        pds::setDec(teleR2.data(), *campo, Dec{});
    ContestoRicalcolo c{parametri, recordAzienda, dipendente,   supplementari,
                        dc,        teleR.data(),  teleR2.data()};
    // Month and year come from the parameters, which fnRicalcolaTeleR2Mese has already moved to
    // the month being recomputed.
    lf::fnLAVFunzioneStandardLetturaBusteW32(annoParametri(parametri), meseParametri(parametri),
                                             pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0,
                                             meseParametri(parametri), ' ', 0, 0,
                                             fnBustaRicalcoloTeleR2, &c);
    // Must follow the payslips, since it works the markers they leave. Without a position, that of
    // `dc` is used, and the final 1 keeps it from declaring anything.
    fnDecontribuzioneSudRegistra(parametri, nullptr, dc, 1);
    std::vector<char> ricalcolato(LUNGHEZZA_TELE_R2, '\0');
    // The relief is taken from the recomputation's archive, not from the local `teleR2`. When the
    // record is not there, nothing is added to the total.
    if (fnAccessoRecordTeleR2Path(0, percorsoTeleR2Ricalcolo().c_str(), dc, ricalcolato.data(),
                                  dc[1], ACCESSO_LEGGI) == 0)
        *totale += pds::dec(ricalcolato.data(), r2::TR2_SGRAVIO);
    return true;
}

// The number of the worker's "DC" records in a month (-1 when mtele cannot be opened).
int recordDelMese(int azienda, const char* recordLavoratore, int mese, int anno) {
    std::vector<char> dc(mt::tracciato.lunghezza, '\0');
    int numero = 0;
    for (int progressivo = 1;; ++progressivo) {
        // The progressive number asks for the first, second, third record and so on until none is
        // found: with two records, 1 and 2 are found, 3 gives 0 and the result is 2.
        const int esito = fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                                               pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                               progressivo, dc.data());
        if (esito < 0) return -1;
        if (esito == 0) return numero;
        ++numero;
    }
}

}  // namespace

int fnRicalcolaTeleR2Mese(char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* supplementari, const char* recordLavoratore, int mese,
                          int anno, char* totale) {
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        recordLavoratore == nullptr || totale == nullptr)
        return 0;
    // Has to stand before the loop, because the payslip reading and the marker work take their
    // month from `parametri`. The caller's month is back on every way out.
    const MeseParametri periodo(parametri, mese, anno);
    const int azienda = aziendaParametri(parametri);
    std::vector<char> dc(mt::tracciato.lunghezza, '\0');
    // The sum starts from what `totale` already holds, so it must be a valid decimal on entry,
    // zero for a fresh total. From zero, records relieved by 100.00 and 50.00 leave 150.00.
    Dec somma = Dec::carica(totale, LD);
    int ricalcolati = 0;
    for (int progressivo = 1;; ++progressivo) {
        if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                                 pds::posto(recordLavoratore, mt::MT_LAVORATORE), progressivo,
                                 dc.data()) != 1)
            break;
        // A record without its tele_r or tele_r2 ends the walk; what the earlier records added
        // remains in the sum and in the result.
        if (!ricalcolaRecord(parametri, recordAzienda, dipendente, supplementari, dc.data(),
                             &somma))
            break;
        ricalcolati = 1;
    }
    somma.salva(totale, LD);
    return ricalcolati;
}

void sbPostaVoceCodiceImporto(const char* parametri, const char* recordLavoratore,
                              const char* qualifica, const char* codice, const char* importo) {
    if (parametri == nullptr || recordLavoratore == nullptr || codice == nullptr ||
        importo == nullptr)
        return;
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, recordLavoratore);
    voce->RecordQualifica = qualifica;
    // Exactly four characters are copied, so a shorter code must be padded by the caller.
    std::memcpy(voce->Codice, codice, 4);
    std::memcpy(voce->Importo, importo, LD);
    // Needs `Codice` already filled. When the code was registered before, the amount is still
    // posted but the worker is not counted again.
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());
}

int fnRicalcoloDecontribuzioneMese2020(char* parametri, const char* recordAzienda,
                                       const char* dipendente, const char* recordLavoratore,
                                       const char* qualifica, int mese, int anno) {
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        recordLavoratore == nullptr || !pds::inizia(recordAzienda, dt::DT_DECONTRIBUZIONE, "S"))
        return 0;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> anagrafica(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    // Only the number is taken from `dipendente`; the personal records are read again for `anno`,
    // as the caller's may be those of another year.
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, numero, lf::MODO_LEGGI,
                                                0) != 0 ||
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), anno, numero,
                                                             lf::MODO_LEGGI, 0) != 0)
        return 0;

    // What the month's records declared, and whether any of them is still open.
    const int azienda = aziendaParametri(parametri);
    std::vector<char> dc(mt::tracciato.lunghezza, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    Dec dichiarato;
    bool aperto = false;
    for (int progressivo = 1;; ++progressivo) {
        if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                                 pds::posto(recordLavoratore, mt::MT_LAVORATORE), progressivo,
                                 dc.data()) != 1 ||
            fnAccessoRecordTeleR2(azienda, dc.data(), teleR2.data(), dc[1], ACCESSO_LEGGI) != 0)
            break;
        const Dec sgravio = pds::dec(teleR2.data(), r2::TR2_SGRAVIO);
        // Settled records count in the declared total as well, because the recomputation also
        // covers all the month's records. With 80.00 settled and 60.00 open the total is 140.00;
        // if 110.00 is recomputed, 30.00 is posted.
        dichiarato += sgravio;
        // One record with a relief and a zero 442 is enough to reopen the month; records without
        // relief never do.
        if (!sgravio.zero() && pds::dec(teleR2.data(), r2::TR2_BASE_TREDICESIMA).zero())
            aperto = true;
    }
    if (!aperto) return 0;

    // fnRicalcolaTeleR2Mese adds to this buffer, so it needs a stored zero first.
    char ricalcolato[LD];
    Dec{}.salva(ricalcolato, LD);
    fnRicalcolaTeleR2Mese(parametri, recordAzienda, anagrafica.data(), supplementari.data(),
                          recordLavoratore, mese, anno, ricalcolato);
    const Dec differenza = dichiarato - Dec::carica(ricalcolato, LD);
    // Only an excess of the declared relief is reversed; an equal or higher recomputed relief
    // posts nothing.
    if (differenza.segno() <= 0) return 0;
    char importo[LD];
    differenza.salva(importo, LD);
    // By now the parameters again hold the run's own month, so the posting is made with that month
    // and not with the recomputed one.
    sbPostaVoceCodiceImporto(parametri, recordLavoratore, qualifica, "M317", importo);
    return 1;
}

int fnPostaDESULuglio2022(char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* supplementari, const char* recordLavoratore,
                          const char* chiaveVoce) {
    if (parametri == nullptr || recordLavoratore == nullptr || chiaveVoce == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const char* codice = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    // `m` is the month in which the item was filed; its month of reference stays July 2022.
    auto dichiarataNelMese = [&](int m) {
        return fnTotaleVociTeleRV(azienda, anno, m, nullptr, codice, -1, -1, "DESU", LUGLIO,
                                  ANNO_DESU, nullptr) == 1;
    };
    // In a September run this looks at months 7 and 8; the run's own month has its own rule below.
    for (int m = LUGLIO; m < mese; ++m)
        if (dichiarataNelMese(m)) return 0;
    // Records are counted only if this month already has an item. With two "DC" records in July
    // 2022 that item does not stop the posting.
    if (dichiarataNelMese(mese) && recordDelMese(azienda, recordLavoratore, LUGLIO, ANNO_DESU) == 1)
        return 0;

    char totale[LD];
    Dec{}.salva(totale, LD);
    // Covers all the worker's July records together, so a single item carries their sum.
    fnRicalcolaTeleR2Mese(parametri, recordAzienda, dipendente, supplementari, recordLavoratore,
                          LUGLIO, ANNO_DESU, totale);
    if (Dec::carica(totale, LD).segno() <= 0) return 0;
    return fnPostaVoceTeleRVConNota(parametri, chiaveVoce, "DESU", "N", anno, LUGLIO, nullptr,
                                    totale) > 0
               ? 1
               : 0;
}

}  // namespace kal::filing
