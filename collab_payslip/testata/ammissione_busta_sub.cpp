#include "collab_payslip/testata/ammissione_busta_sub.hpp"

#include "collab_payslip/testata/addizionale_comunale_sub.hpp"
#include "collab_payslip/testata/fine_collaborazione_sub.hpp"
#include "collab_payslip/testata/scadenze_mese_sub.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/contratti_collaborazione.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace co = pds::contratt;

// A contract that starts after the pay date is passed over; the first other one ends the walk.
int fnContrattoApertoCallbackSub(const char* contratto, void* trovato, void* busta) {
    const int32_t inizio = pds::data(contratto, co::CO_DATA_INIZIO);
    const int32_t pagamento = pds::data(static_cast<const char*>(busta), sb::SB_DATA_RETRIBUZIONE);
    if (inizio > pagamento) return 1;
    *static_cast<int*>(trovato) = 1;
    return 2;
}

// The numeric sheet already carries the payslip's month: the message that asks to reset or
// rebuild the sheets first.
void avvisoNumericaAggiornata(int mese) {
    const std::string nome = fnNomeMeseSub(mese);
    if (mese == 1) {
        fnMessaggioSub(10, 15, 0, 12,
                       fmt::format("La scheda numerica risulta gi\xe0 aggiornata fino al mese di "
                                   "{}\nPer salvaguardare la correttezza dei progressivi numerici "
                                   "prima di procedere all'inserimento della busta occorre "
                                   "eseguire l'azzeramento dei progressivi annuali\nSolo dopo si "
                                   "potr\xe0 procedere all\x92inserimento.",
                                   fmt::format("{:<15}", nome)));
        return;
    }
    fnMessaggioSub(
        10, 15, 0, 12,
        fmt::format("La scheda numerica risulta gi\xe0 aggiornata fino al mese di {}\n"
                    "Per salvaguardare la correttezza dei progressivi numerici occorre "
                    "prima di procedere all\x92inserimento della busta eseguire la "
                    "ricostruzione delle schede numeriche fino al mese di {}\nSolo dopo "
                    "si potr\xe0 procedere all\x92inserimento.",
                    fmt::format("{:<15}", nome),
                    fmt::format("{:<15}", fnNomeMeseSub(mese - 1))));
}

}  // namespace

int fnCaricaAnagraficaNuovaBustaSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    ctx->risultatoCaricamento = 0;
    sbScadenzeAziendaMeseSub(ctx);
    if (fnControllaTabellaDetrazioniSub(ctx) != 0) return 1;
    ctx->giorniDetrazione = pds::intero(ctx->busta, sb::SB_ANNO_DETRAZIONI);
    pds::setIntero(ctx->anagrafica, sd::SD_ANNO, valoriModuloSub().annoBusta);
    pds::setLettera(ctx->anagrafica, sd::SD_TIPO, 'A');
    if (std::memcmp(ctx->operazione, "DIP", 3) != 0)
        pds::setIntero(ctx->anagrafica, sd::SD_CODICE, 0);
    pds::setIntero(altriDati, pds::sub_abuste::SA_ANNO_ADDIZIONALE, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            ctx->anagrafica, valoriModuloSub().annoBusta,
            pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) != 0)
        return 1;
    const char* a = ctx->anagrafica;
    const bool residenza =
        pds::testo(a, sd::SD_COMUNE_ADDIZIONALE).find_first_not_of(' ') != std::string_view::npos;
    const char* codice =
        pds::posto(a, residenza ? sd::SD_COMUNE_ADDIZIONALE : sd::SD_COMUNE_DOMICILIO);
    const int numero =
        pds::intero(a, residenza ? sd::SD_NUMERO_COMUNE : sd::SD_NUMERO_COMUNE_DOMICILIO);
    Dec addizionale;
    bool esente = false;
    if (fnAddizionaleComunaleDelComuneSub(ctx, altriDati, codice, numero, addizionale, esente,
                                          pds::dec(ctx->busta, sb::SB_REDDITO_ADDIZIONALI),
                                          true) != 0)
        ctx->risultatoCaricamento = pds::intero(altriDati, pds::sub_abuste::SA_ANNO_ADDIZIONALE);
    return ctx->motivoRifiuto[0] != '\0' ? 1 : 0;
}

int fnRicaricaAnagraficaSub(CalcoloBustaSubContext* ctx) {
    return labor::files::fnLAVAccessoAnagraficaDipendentiW32(
               ctx->anagrafica, valoriModuloSub().annoBusta,
               pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) == 0
               ? 0
               : 1;
}

int fnVerificaContrattoApertoSub(CalcoloBustaSubContext* ctx, const char* busta) {
    int trovato = 0;
    labor::stores::fnLAVFunzioneStandardLetturaContrattiW32(
        pds::intero(busta, sb::SB_ANNO), pds::intero(busta, sb::SB_COLLABORATORE), -1,
        fnContrattoApertoCallbackSub, &trovato, const_cast<char*>(busta));
    if (trovato != 0) return 0;
    fnMessaggioSub(0, 0, 0, 12,
                   "Non risulta nessun contratto di collaborazione aperto, con periodi "
                   "compatibili con la data di retribuzione.");
    (void)ctx;
    return 1;
}

int fnChiediNumeroBustaSub(CalcoloBustaSubContext* ctx, int ultimoNumero, int quante) {
    ArgomentiHostSub arg;
    arg.a = ultimoNumero;
    arg.b = quante;
    const int risposta = fnChiamaHostSub(ctx, 0, arg);
    return risposta == -1 || risposta == 1 ? 1 : 0;
}

int fnAmmettiNuovaBustaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    const char stato = pds::lettera(ctx->anagrafica, sd::SD_STATO);
    if (stato != '1' && stato != '4' && stato != '6') {
        if (stato == '5' && pds::data(ctx->anagrafica, sd::SD_DATA_CESSAZIONE) != 0) return 1;
        if (stato == '3' && pds::lettera(b, sb::SB_GENERE) == 'B') {
            fnMessaggioSub(10, 15, 0, 12,
                           "Il Collaboratore selezionato risulta non pi\xf9 in forza in Azienda.");
            return 1;
        }
    }
    if (fnVerificaContrattoApertoSub(ctx, b) != 0) return 1;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return 1;
    }
    // A ceased collaborator's payslip takes the deferred mark and end date of the payslip that
    // closed the collaboration.
    if (stato == '5') fnMeseBustaFineCollaborazioneSub(ctx, pds::intero(b, sb::SB_COLLABORATORE));
    const char genere = pds::lettera(b, sb::SB_GENERE);
    const int mese = pds::intero(b, sb::SB_MESE);
    if (genere == 'A' || genere == 'B') {
        std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(
                scheda.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
                pds::intero(b, sb::SB_COLLABORATORE), 1, 0) == 0 &&
            mese >= 1 && mese <= 12) {
            const char segno = pds::testo(scheda.data(), ns::NS_MESI_AGGIORNATI)[mese - 1];
            if (segno != ' ' && segno != '\0') {
                avvisoNumericaAggiornata(mese);
                return 1;
            }
        }
    }
    // The number within the month: 0 for the first payslip, one more than the highest after.
    std::vector<char> chiave(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    std::memcpy(chiave.data(), b, 10);
    int ultimo = 0, quante = 0;
    for (int n = 0; n <= 98; ++n) {
        pds::setIntero(chiave.data(), sb::SB_NUMERO, n);
        if (buste.leggiEsatto(chiave) == 0) {
            ultimo = n;
            ++quante;
        }
        std::memcpy(chiave.data(), b, 10);
    }
    if (quante == 0) {
        pds::setIntero(b, sb::SB_NUMERO, 0);
        return 0;
    }
    if (std::memcmp(ctx->operazione, "DIP1", 4) == 0) {
        pds::setIntero(b, sb::SB_NUMERO, ultimo + 1);
        return 0;
    }
    if (stato != '5' && fnChiediNumeroBustaSub(ctx, ultimo, quante) == 0) return 1;
    pds::setIntero(b, sb::SB_NUMERO, ultimo + 1);
    return fnMessaggioSub(8, 14, 0, 76,
                          "Proseguendo con l'inserimento, le buste gi\xe0 elaborate saranno "
                          "considerate non ricalcolabili.\nLe modifiche apportate alle Schede "
                          "Anagrafiche/Numeriche saranno considerate solo cambiando il valore del "
                          "campo \"Calcoli manuali\" delle buste precedentemente inserite.") == 0
               ? 0
               : 1;
}

}  // namespace kal::collab
