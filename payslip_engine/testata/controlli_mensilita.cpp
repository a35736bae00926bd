/*
 * Decides whether an additional payslip for the 13th to 16th pay fits the company's settings, and
 * asks the user when the month differs. The payslip's option letter picks a row of the table of
 * pays, whose field pointers then let one piece of code read the settings of any of the four. The
 * question can first scan the employee's earlier payslips of the year, but the payslip check asks
 * it without that scan. Mind the opposite results: 1 permits in the payslip check, while 0 is the
 * yes of the question.
 */
#include "payslip_engine/testata/controlli_mensilita.hpp"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

void avvisoAzienda(const std::string& testo) {
    fnMessaggioBusta(16, 23, 0, 12, testo.c_str());
}

// The template may hold one or two %s: with one, the second argument is simply ignored. Text
// beyond the buffer is cut off, not overrun.
std::string formato(const char* modello, const char* a, const char* b = "") {
    char testo[1200];
    std::snprintf(testo, sizeof testo, modello, a, b);
    return testo;
}

}  // namespace

// The month names of the messages, nine characters; an empty name outside 1 to 12.
const char* nomeMese(int mese) {
    static constexpr const char* NOMI[13] = {
        "",          "GENNAIO  ", "FEBBRAIO ", "MARZO    ", "APRILE   ", "MAGGIO   ", "GIUGNO   ",
        "LUGLIO   ", "AGOSTO   ", "SETTEMBRE", "OTTOBRE  ", "NOVEMBRE ", "DICEMBRE "};
    // A company month left at 0 therefore prints as an empty name instead of reading outside the
    // table.
    return mese >= 1 && mese <= 12 ? NOMI[mese] : NOMI[0];
}

int fnBustePrecedentiNonAggiornate(const char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return -1;
    }
    // The buffer is at least as large as the program's own record, so field reads stay inside it
    // even if the archive's records are shorter; the span handed to the reads keeps the archive's
    // exact length.
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = byteDi(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    // Month 0 places the start before January, so the walk takes in the whole year up to the
    // payslip's month.
    pds::setIntero(r.data(), bu::BU_MESE, 0);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* t = r.data();
        // Relies on the key order of type, year, employee and month: the first record outside the
        // range means that no later one can belong to it.
        if (byteDi(t, bu::BU_TIPO) != 'B' || pds::intero(t, bu::BU_ANNO) != anno ||
            pds::intero(t, bu::BU_DIPENDENTE) != dipendente || pds::intero(t, bu::BU_MESE) > mese)
            break;
        const char g = byteDi(t, bu::BU_GENERE);
        if (g != 'A' && g != 'B') continue;
        // Leaves out the payslip itself and the later ones of its kind. For additional payslip
        // number 1 of June, additional number 0 and all base payslips of June are still checked,
        // while additional numbers 1 and 2 are skipped.
        if (pds::intero(t, bu::BU_MESE) == mese && g == genere &&
            pds::intero(t, bu::BU_NUMERO) >= numero)
            continue;
        if (byteDi(t, bu::BU_AGGIORNA_SCHEDA) != 'S') return 1;
    }
    return 0;
}

int fnChiediMeseErogazioneDiverso(const char* mensilita, int mese, const char* busta,
                                  int controlla) {
    // The scan runs only when asked for. Its refusal returns 1, which the caller cannot tell from
    // a user's no.
    if (controlla != 0 && fnBustePrecedentiNonAggiornate(busta) == 1) {
        avvisoAzienda(
            "Per un corretto sviluppo dei ratei di mensilit\xe0 aggiuntive, \xe8 obbligatorio "
            "eseguire l'aggiornamento di tutte le buste precedenti.\nSi ricorda che i dati di "
            "maturazione  dei ratei di mensilit\xe0 aggiuntive vengono letti dalla numerica del "
            "dipendente.");
        return 1;
    }
    // Both templates take the pay first and the company's month second, so they can share the
    // arguments. The one without the scan also warns that only the accruals already on the numeric
    // card will be paid.
    const std::string testo = formato(
        controlla != 0
            ? "All'interno dell'azienda \xe8 stata selezionata l'erogazione dei ratei di %s nel "
              "mese di %s\nScegliendo di erogare la mensilit\xe0 aggiuntiva in un mese diverso da "
              "quello previsto per l'azienda non vengono garantiti gli automatismi di controllo "
              "della maturazione dei ratei.\nSi consiglia di verificare i dati in numerica dopo "
              "l'aggiornamento delle buste del mese in corso.\nSi vuole continuare?"
            : "All'interno dell'azienda \xe8 stata selezionata l'erogazione dei ratei di %s nel "
              "mese di %s\nProseguendo con l'inserimento verranno erogati i soli ratei maturati "
              "ed attualmente presenti nella numerica dei dipendenti.\nScegliendo di erogare la "
              "mensilit\xe0 aggiuntiva in un mese diverso da quello previsto per l'azienda non "
              "vengono garantiti gli automatismi di controllo della maturazione dei ratei.\nSi "
              "consiglia di verificare i dati in numerica dopo l'aggiornamento delle buste del "
              "mese in corso.\nSi vuole continuare?",
        mensilita, nomeMese(mese));
    return fnMessaggioBusta(16, 23, 0, 140, testo.c_str());
}

int fnControllaBustaMensilitaAggiuntiva(CalcoloBustaContext* ctx, int chiedi) {
    const char* busta = ctx->recordBusta;
    const char* d = ctx->recordDitta;
    const char lettera = byteDi(busta, bu::BU_SOTTOGENERE);
    int k = -1;
    for (int i = 0; i < 4; ++i)
        if (MENSILITA_AGGIUNTIVE[i].lettera == lettera) k = i;
    // A letter outside the table, such as 'N', is no additional monthly pay, so these settings
    // have nothing to refuse.
    if (k < 0) return 1;
    const MensilitaAggiuntiva& m = MENSILITA_AGGIUNTIVE[k];
    const int meseDitta = pds::intero(d, *m.mese);
    const bool stessoMese = meseDitta == pds::intero(busta, bu::BU_MESE);
    // Only an explicit 'N' refuses; a blank setting goes on to the next tests.
    if (byteDi(d, *m.paga) == 'N') {
        avvisoAzienda(
            formato("All'interno dei parametri azienda non\n\xe8 stata selezionata "
                    "l'erogazione dei\nratei di %s mensilit\xe0.",
                    m.numero));
        return 0;
    }
    const std::string bustaBase = formato(
        "All'interno dell'Azienda  e' stata\nselezionata l'erogazione dei ratei\ndi %s nella "
        "Busta Base.",
        m.numero);
    // Row 0 is the 13th, the strict case: another month is refused without a question, whatever
    // `chiedi` says. With company month 12, a November payslip is turned down.
    if (k == 0) {
        if (byteDi(d, *m.genere) == 'B') {
            avvisoAzienda(bustaBase);
            return 0;
        }
        if (stessoMese) return 1;
        avvisoAzienda(
            formato("All'interno dell'Azienda  e' stata\nselezionata l'erogazione dei "
                    "ratei\ndi 13^ nel mese di %s",
                    nomeMese(meseDitta)));
        return 0;
    }
    if (byteDi(d, *m.genere) != 'B') {
        if (stessoMese) return 1;
        // For the 14th with company month 6, a July payslip brings up the question and is created
        // on the answer 0. Without `chiedi` it is created unasked.
        if (chiedi != 0 && fnChiediMeseErogazioneDiverso(m.numero, meseDitta, busta, 0) != 0)
            return 0;
        return 1;
    }
    // A pay that the company settles in the base payslip is refused as a separate one even when
    // the months agree.
    avvisoAzienda(bustaBase);
    return 0;
}

}  // namespace kal::payslip
