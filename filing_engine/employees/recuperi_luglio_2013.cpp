/*
 * Works out two sets of recovery amounts over months 1 to 7 of 2013 and posts them as DM10 items
 * for one worker. Both entry points check the period and the employee's flag, then loop over the
 * months. In each month recordMese finds the payslip through a visitor callback and uses its
 * position to find the worker's record, which leads on to the tele_r or tele_s data. A month
 * lacking one of these adds nothing and does not stop the others. Totals build up across the
 * months and are posted after the loop, so a code gets at most one item per call.
 */
#include "filing_engine/employees/recuperi_luglio_2013.hpp"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace ts = pds::tele_s;
namespace lf = labor::files;
using core::Dec;

constexpr int ANNO_RECUPERO = 2013;
constexpr int ULTIMO_MESE_RECUPERATO = 7;
constexpr int MESE_VOCI_FONDO = 10;
constexpr int MESE_VOCI_FONDO_POSTICIPATO = 11;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO = 4096;
constexpr int DECIMALI_ALIQUOTA = 4;

// An employee without a supplementary record (null) counts as not flagged, so callers may pass
// null.
bool flagRecupero(const char* supplementari) {
    return supplementari != nullptr &&
           pds::lettera(supplementari, pds::dipa::DA_RECUPERO_FONDO) == 'S';
}

// What the walk of a month's payslips looks for: the first base payslip with its pay items,
// outside options N and S, that carries an INPS position whose record is read. (A month is not
// left out by a mark of its position: the 512-byte position record has no byte 1285.)
struct BustaMese {
    int azienda;
    const char* dipendente;
    std::vector<char> busta = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    std::vector<char> posizione = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    bool trovata = false;
};

// Returns 1 for a payslip it rejects and 2 once it has kept one. The position is read last, so
// s.posizione is filled only for a payslip that passed the other tests. The copy takes
// LUNGHEZZA_RECORD bytes, so the payslip buffer must be at least that long.
int fnVisitaBustaRecupero2013(char* busta, void* dati) {
    auto& s = *static_cast<BustaMese*>(dati);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 1;
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    if (fnVerificaCampiBustaOpzioneN(s.dipendente, causali.data()) == 1 ||
        fnVerificaCampiBustaOpzioneS(s.dipendente, causali.data()) == 1 ||
        fnHaPosizioneINPSBusta(busta) != 1 ||
        fnLeggiPosizioneINPS_Busta(s.azienda, busta, s.posizione.data()) <= 0)
        return 1;
    std::memcpy(s.busta.data(), busta, LUNGHEZZA_RECORD);
    s.trovata = true;
    return 2;
}

// The month's base payslip of the employee and his "DC" record of that month for the payslip's
// position; false when either is missing.
bool recordMese(int azienda, const char* dipendente, int mese, BustaMese& b,
                std::vector<char>& mtele) {
    // Starting from a fresh structure matters because the caller reuses b for every month: a
    // trovata left true by an earlier month would make a month without a payslip count with the
    // old one.
    b = BustaMese{azienda, dipendente};
    // The year of this walk comes from the employee record, while the search below uses
    // ANNO_RECUPERO, so the two agree only when the employee record is of 2013.
    if (lf::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(dipendente, dp::DIP_ANNO), mese, pds::intero(dipendente, dp::DIP_NUMERO),
            "B", 0, mese, ' ', 0, 0, fnVisitaBustaRecupero2013, &b) < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), "buste");
        return false;
    }
    if (!b.trovata) return false;
    const std::string_view codice = pds::testo(b.posizione.data(), pds::inps::IN_CODICE);
    // The view taken from the record need not end with a null character, so it is copied into a
    // string before c_str() is passed on.
    const std::string posizione(codice);
    return fnCercaRecordMteleDC(azienda, ANNO_RECUPERO, mese, posizione.c_str(),
                                pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE), 1,
                                mtele.data()) == 1;
}

// Builds and posts one item. The code is copied by the size of the field, with no look for a
// terminator, so `codice` must supply at least that many bytes.
void posta(const char* parametri, const char* recordLavoratore, const char* codice, Dec importo) {
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, recordLavoratore);
    std::memcpy(voce->Codice, codice, sizeof voce->Codice);
    importo.salva(voce->Importo, LUNGHEZZA_DECIMALE_VOCE);
    fnPostaVoceDM10(voce.get());
}

// Compares whole codes, length included: "TF021" does not match "TF02".
bool codiceTra(std::string_view codice, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (c == codice) return true;
    return false;
}

}  // namespace

void sbElaboraCausaliBusteMese(const char* parametri, const char* recordAzienda,
                               const char* dipendente, const char* supplementari,
                               const char* recordLavoratore) {
    if (annoParametri(parametri) != ANNO_RECUPERO ||
        pds::intero(recordAzienda, pds::ditte::DT_MESE_RECUPERO_2013) != meseParametri(parametri) ||
        !flagRecupero(supplementari))
        return;
    const int azienda = aziendaParametri(parametri);
    BustaMese b{azienda, dipendente};
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0'), teleR(LUNGHEZZA_LAVORO, '\0');
    Dec totale;
    for (int m = 1; m <= ULTIMO_MESE_RECUPERATO; ++m) {
        // The order counts: recordMese fills mtele, which the tele_r search then reads. When the
        // first fails the second is not run, so the record left by an earlier month is never used
        // as a key.
        if (!recordMese(azienda, dipendente, m, b, mtele) ||
            fnEsisteRecordTeleR_R(azienda, mtele.data(), teleR.data()) != 1)
            continue;
        // Example: with a tele_r rate of 38, a further 2 and a payslip rate of 10, half of 30 is
        // 15 and the rate becomes 25. On a taxable amount of 1000 the share is 250, so a
        // contribution of 400 adds 150 to the total. The four-decimal rounding touches only the
        // halved part, before the payslip rate is added back.
        const Dec aliquotaBusta = pds::dec(b.busta.data(), bu::BU_ALIQUOTA);
        const Dec aliquota =
            Dec::dividi(pds::dec(teleR.data(), tr::TR_ALIQUOTA) +
                            pds::dec(teleR.data(), tr::TR_IMPORTO_ULTERIORE_BUSTA) - aliquotaBusta,
                        Dec::daIntero(2))
                .arrotondato(DECIMALI_ALIQUOTA) +
            aliquotaBusta;
        // Each month's share is rounded before it enters the total, so the result can differ from
        // rounding once at the end.
        const Dec quota = arrotondatoValuta(
            Dec::dividi(pds::dec(teleR.data(), tr::TR_IMPONIBILE) * aliquota, Dec::daIntero(100)),
            0);
        totale += pds::dec(teleR.data(), tr::TR_CONTRIBUTO) - quota;
    }
    // Only an exact zero is left out: a negative total is posted too, and months that cancel out
    // post nothing.
    if (!totale.zero()) posta(parametri, recordLavoratore, "L431", totale);
}

void sbPostaTeleSM120(const char* parametri, const char* recordAzienda, const char* dipendente,
                      const char* supplementari, const char* recordLavoratore) {
    // Only a recovery month of 11 moves the posting to November; other values, 0 included, leave
    // it in October.
    const int meseVoci =
        pds::intero(recordAzienda, pds::ditte::DT_MESE_RECUPERO_2013) == MESE_VOCI_FONDO_POSTICIPATO
            ? MESE_VOCI_FONDO_POSTICIPATO
            : MESE_VOCI_FONDO;
    if (annoParametri(parametri) != ANNO_RECUPERO || meseParametri(parametri) != meseVoci ||
        !flagRecupero(supplementari))
        return;
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
    isam::ArchivioAperto teleS(percorso, 'r', 'm');
    if (!teleS) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleS.errore(), percorso);
        return;
    }
    BustaMese b{azienda, dipendente};
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    // The buffer takes the record length from the open archive, not a constant, and serves both as
    // search key and as the target of each read.
    std::vector<char> r(static_cast<std::size_t>(teleS.lunghezzaRecord()), '\0');
    Dec a, bTotale;
    for (int m = 1; m <= ULTIMO_MESE_RECUPERATO; ++m) {
        if (!recordMese(azienda, dipendente, m, b, mtele)) continue;
        // The worker's "G" items: kind 'G' with the record's own letter, then its key.
        std::fill(r.begin(), r.end(), '\0');
        pds::posto(r.data(), ts::TS_TIPO)[0] = 'G';
        pds::posto(r.data(), ts::TS_TIPO)[1] = pds::posto(mtele.data(), mt::MT_TIPO)[1];
        // One copy moves all the key fields from the month to the end of the progressive number,
        // so it relies on both records laying out that stretch in the same way.
        std::memcpy(pds::posto(r.data(), ts::TS_MESE), pds::posto(mtele.data(), mt::MT_MESE),
                    static_cast<std::size_t>(ts::TS_PROGRESSIVO.fine() - ts::TS_MESE.offset));
        // Each read overwrites r, so the searched key is kept apart. The loop stops at the first
        // record whose leading bytes differ from it, or when a read gives a non-zero result; codes
        // in neither list are passed over.
        const std::vector<char> chiave(r.begin(), r.begin() + ts::TS_PROGRESSIVO.fine());
        for (int rc = teleS.leggiDaChiave(r); rc == 0; rc = teleS.leggiSuccessivo(r)) {
            if (std::memcmp(r.data(), chiave.data(), chiave.size()) != 0) break;
            const std::string_view codice = pds::testo(r.data(), ts::TS_CODICE_G);
            if (codiceTra(codice, {"TF02", "TF12", "TF14", "TF16"}))
                a += pds::dec(r.data(), ts::TS_IMPORTO_G);
            else if (codiceTra(codice, {"TF01", "TF11", "TF13", "TF15"}))
                bTotale += pds::dec(r.data(), ts::TS_IMPORTO_G);
        }
    }
    // The halving is done on the sum of all months, so rounding happens once: items of 60 and 40
    // give 100 and post 50.
    if (!a.zero())
        posta(parametri, recordLavoratore, "M120",
              arrotondatoValuta(Dec::dividi(a, Dec::daIntero(2)), 0));
    if (!bTotale.zero())
        posta(parametri, recordLavoratore, "M121",
              arrotondatoValuta(Dec::dividi(bTotale, Dec::daIntero(2)), 0));
}

}  // namespace kal::filing
