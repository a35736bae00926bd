#include "payslip_engine/cig/controllo_eventi_cig.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;

constexpr int LUNGHEZZA_EVENTO = 2048;

std::string senzaSpazi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(std::string_view(" \0", 2));
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

void avvisoSenzaEvento(const char* busta, int causale, const char* r) {
    std::string testo = "Alla causale di CIG con codice " + std::to_string(causale) + " (" +
                        senzaSpazi(pds::testo(r, rcb::RCB_DESCRIZIONE)) +
                        ") non \xe8 stato associato alcun evento.\n\n";
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S')
        testo +=
            "Procedere come segue:\n"
            "1) Dalla pagina Dati tabellari, deselezionare la casella \"Busta aggiornata\";\n"
            "2) Riprendere la causale in variazione e associare l'evento ai fini della corretta "
            "gestione del rimborso in Uniemens;\n"
            "3) Selezionare nuovamente la casella \"Busta aggiornata\".";
    else
        testo +=
            "Riprendere la causale in variazione e associare l'evento ai fini della corretta "
            "gestione del rimborso in Uniemens.";
    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
}

}  // namespace

int fnControllaEventiCigBusta(CalcoloBustaContext* ctx, const char* busta, int azienda,
                              const char* rbuste) {
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int causale = codiceRiga(ctx, n);
        if (causale == 0) continue;
        const char* r = riga(ctx, n);
        const std::string personalizzazione(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
        if (personalizzazione.starts_with("ASSCI")) continue;
        const bool solidarieta =
            personalizzazione.starts_with("SOLID") || personalizzazione == "SOLFIG";
        if (!solidarieta && fnIsCausaleCIG(personalizzazione.c_str()) == 0) continue;
        if (fnLeggiEventoCIG_AssociatoAllaCausale(azienda, causale, busta, 0, rbuste,
                                                  evento.data()) >= 1)
            continue;
        avvisoSenzaEvento(busta, causale, r);
        return 1;
    }
    return 0;
}

}  // namespace kal::payslip
