/*
 * Matches the pay item typed in the entry row against the four entries of MENSILITA_AGGIUNTIVE and
 * holds it to the company, payslip and employee settings. The public function finds the entry, and
 * controllaRiga runs the tests in a fixed order, where the first one that fails shows its message
 * and removes the row. The outcome is seen only in the row itself, since the function returns 0 in
 * every case.
 */
#include "payslip_engine/calendario/controlli_mensilita.hpp"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/controlli_mensilita.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;

constexpr int RIGA_INSERIMENTO = riga_causale::NUMERO_RIGHE;

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

void avvisoAzienda(const std::string& testo) {
    fnMessaggioBusta(16, 23, 0, 12, testo.c_str());
}

void avvisoDipendente(const std::string& testo) {
    fnMessaggioBusta(6, 21, 0, 12, testo.c_str());
}

// The text is cut to the buffer, and a model with a single %s simply ignores b. The accented
// letters in the models are single-byte hex escapes, so the character after one must not be a hex
// digit.
std::string formato(const char* modello, const char* a, const char* b = "") {
    char testo[1200];
    std::snprintf(testo, sizeof testo, modello, a, b);
    return testo;
}

void rimuoviRigaInserimento(CalcoloBustaContext* ctx) {
    fnEliminaRigaCausale(ctx, RIGA_INSERIMENTO);
}

void controllaRiga(CalcoloBustaContext* ctx, int k) {
    const MensilitaAggiuntiva& m = MENSILITA_AGGIUNTIVE[k];
    const char* d = ctx->recordDitta;
    const char* busta = ctx->recordBusta;
    if (byteDi(d, *m.paga) == 'N') {
        avvisoAzienda(
            formato("All'interno dei parametri azienda non \xe8 stata selezionata "
                    "l'erogazione dei ratei di %s mensilit\xe0.",
                    m.numero));
        rimuoviRigaInserimento(ctx);
        return;
    }
    const bool cessazione = byteDi(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    // Entry 2 is let through by a fiscal settlement marked 'C', the other entries by a settlement
    // on termination. This only waives the match of the payslip kind below.
    const bool passa = k == 2 ? byteDi(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' : cessazione;
    const char genereDitta = byteDi(d, *m.genere);
    if (genereDitta == byteDi(busta, bu::BU_GENERE) || passa) {
        const int meseDitta = pds::intero(d, *m.mese);
        // A termination payslip may pay in any month. Otherwise, with company month 12 and payslip
        // month 11, entry 0 is refused outright while entries 1 to 3 lead to a question.
        if (pds::intero(busta, bu::BU_MESE) != meseDitta && !cessazione) {
            if (k == 0) {
                avvisoAzienda(
                    formato("All'interno dell'Azienda \xe8 stata selezionata "
                            "l'erogazione dei ratei di 13^ nel mese di : %s",
                            nomeMese(meseDitta)));
                rimuoviRigaInserimento(ctx);
                return;
            }
            // The mark is the byte value 1, not the character '1'. It is set before the question
            // and stays on the row when the answer is 0; any other answer removes the row.
            pds::setLettera(riga(ctx, RIGA_INSERIMENTO), rcb::RCB_BLOCCATA, 1);
            if (fnChiediMeseErogazioneDiverso(m.numero, meseDitta, busta, 1) != 0)
                rimuoviRigaInserimento(ctx);
            return;
        }
        if (byteDi(ctx->anagraficaDipendente, *m.dipendente) == 'N') {
            avvisoDipendente(
                formato("All'interno dell'anagrafica dipendente non \xe8 stata "
                        "selezionata l'erogazione dei ratei di %s mensilit\xe0.",
                        m.numero));
            rimuoviRigaInserimento(ctx);
        }
        return;
    }
    // Reached only when the payslip kind differs from the company's and no settlement waives it;
    // the text names the kind the company chose.
    avvisoAzienda(formato(genereDitta == 'B'
                              ? "All'interno dell'Azienda \xe8 stata selezionata l'erogazione dei "
                                "ratei di %s nella Busta Base."
                              : "All'interno dell'Azienda \xe8 stata selezionata l'erogazione dei "
                                "ratei di %s nella Busta Aggiuntiva.",
                          m.numero));
    rimuoviRigaInserimento(ctx);
}

}  // namespace

int sbControllaCausaleMensilitaAggiuntiva(CalcoloBustaContext* ctx) {
    for (int k = 0; k < 4; ++k) {
        // The row is fetched again on each pass because the check of an earlier entry may have
        // removed it. Only the first five characters are compared, so longer variants of a code
        // match too.
        const char* r = riga(ctx, RIGA_INSERIMENTO);
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE).substr(0, 5) ==
            std::string_view(MENSILITA_AGGIUNTIVE[k].fonte))
            controllaRiga(ctx, k);
    }
    return 0;
}

}  // namespace kal::payslip
