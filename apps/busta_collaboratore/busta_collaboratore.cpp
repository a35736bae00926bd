#include "apps/busta_collaboratore/busta_collaboratore.hpp"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/interfaccia/KalCollabPayslip.hpp"
#include "platform/base/capacita_campi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/blocco_azienda.hpp"

namespace kal::app {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace sb = pds::sub_buste;
namespace host = pds::host_busta::host;
using pds::host_busta::leggiParola;
using pds::host_busta::scriviParola;

// The front's host: the header goes on as it is, and the deduction days of the year are those
// the engine proposes.
int32_t rispostaHost(char* record, int32_t azione) {
    if (azione == 17) return leggiParola(record, bh::BH_ARGOMENTO_1);
    return 1;
}
using Callback = int32_t (*)(char*, int32_t);
Callback callbackFront = rispostaHost;

// The messages of the engine on the console; questions are answered yes.
class MessaggiConsole : public base::ServizioMessaggi {
  public:
    explicit MessaggiConsole(std::FILE* uscita) : uscita_(uscita) {}
    int mostra(const base::Messaggio& m) override {
        std::fprintf(uscita_, "  messaggio: %s\n", m.testo.c_str());
        return 0;
    }

  private:
    std::FILE* uscita_;
};

std::string importo(const char* b, const pds::Campo& c, int k = 0) {
    return pds::dec(b, c, k).testo(2);
}

std::string senzaSpazi(std::string_view testo) {
    const std::size_t fine = testo.find_last_not_of(' ');
    return fine == std::string_view::npos ? std::string() : std::string(testo.substr(0, fine + 1));
}

// The collaborator's surname and first name in his master record of the year, empty when the
// company's folder has none.
std::string nominativoCollaboratore(int ditta, int collaboratore, int anno) {
    namespace sd = pds::sub_dip;
    isam::ArchivioAperto dip(fmt::format("/usr/sub/{:04d}/dip", ditta), 'r', 'm');
    if (!dip) return {};
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sd::SD_TIPO, 'A');
    pds::setIntero(r.data(), sd::SD_CODICE, collaboratore);
    for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        const char* a = r.data();
        if (pds::lettera(a, sd::SD_TIPO) != 'A' || pds::intero(a, sd::SD_CODICE) != collaboratore)
            break;
        if (pds::intero(a, sd::SD_ANNO) != anno) continue;
        const std::string cognome = senzaSpazi(pds::testo(a, sd::SD_COGNOME));
        const std::string nome = senzaSpazi(pds::testo(a, sd::SD_NOME));
        return nome.empty() ? cognome : cognome + " " + nome;
    }
    return {};
}

// The company's name in the unified registry, empty when the registry has no record of it.
std::string denominazioneDitta(int ditta) {
    namespace au = pds::unica;
    isam::ArchivioAperto unica("/usr/base/unica", 'r', 'm');
    if (!unica) return {};
    std::vector<char> r(static_cast<std::size_t>(unica.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), au::AUTR, 'A');
    pds::setIntero(r.data(), au::AUCODNO, ditta);
    if (unica.leggiEsatto(r) != 0) return {};
    return senzaSpazi(pds::testo(r.data(), au::AUCOGNO));
}

}  // namespace

std::string testoCompensoFuoriCampo(core::Dec compenso) {
    return pds::fuoriCapacita(sb::SB_IMPORTO_517, compenso);
}

int calcolaBustaCollaboratore(const RichiestaBustaCollaboratore& r, std::FILE* uscita) {
    env::impostaCartellaCorrente(env::percorsoReale(fmt::format("/usr/sub/{:04d}", r.ditta)));
    // A registration is one change of the company at a time: another run of the company (a
    // registration, the month's computation, a save of its payslips) refuses it before anything
    // is computed, so that neither finds the other's writes held.
    std::unique_ptr<isam::BloccoAzienda> blocco;
    if (r.registra) {
        blocco = std::make_unique<isam::BloccoAzienda>(r.ditta, true);
        if (blocco->esito() == isam::BloccoAzienda::Esito::Occupato) {
            std::fprintf(uscita, "%s\n", isam::testoAziendaOccupata(r.ditta).c_str());
            return 1;
        }
    }
    // The computation and the save are one change of the company's archives: what the
    // computation writes (the earlier payslip of the month taken into this one, the calculation
    // log) reaches them with the save, and none of it when the payslip is not saved.
    isam::AmbitoModifica modifica(
        {fmt::format("/usr/sub/{:04d}", r.ditta), fmt::format("/usr/lav/{:04d}", r.ditta)});
    // An amount the payslip's fields cannot hold stops the payslip: its figures would be wrong.
    const base::SorveglianzaCapacita capienza;
    MessaggiConsole console(uscita);
    base::ServizioMessaggi* precedente = &base::servizioMessaggi();
    base::impostaServizioMessaggi(&console);

    std::vector<char> righe(sizeof(pds::host_busta::TabellaRigheCausali), '\0');
    const uint32_t tabella =
        core::registraHandle(reinterpret_cast<pds::host_busta::TabellaRigheCausali*>(righe.data()));
    std::vector<char> ambiente(pds::host_busta::ambiente_host::DIMENSIONE_MINIMA, '\0');
    scriviParola(ambiente.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                 static_cast<int32_t>(tabella));
    void* puntatore = ambiente.data();
    std::vector<char> record(host::DIMENSIONE, '\0');
    scriviParola(record.data(), bh::BH_AZIENDA, r.ditta);
    scriviParola(record.data(), bh::BH_VALUTA, 1);
    scriviParola(record.data(), bh::BH_MODO, 0);
    const uint32_t callback = core::registraHandle(&callbackFront);
    scriviParola(record.data(), bh::BH_CALLBACK, static_cast<int32_t>(callback));
    std::memcpy(pds::posto(host::operazione(record.data()), bho::BHO_TIPO_OPERAZIONE), "IMM", 3);
    char* b = pds::posto(record.data(), bh::BH_SLOT_BUSTA);
    const int32_t fineMese =
        core::numeroGiorno(r.anno, r.mese, core::giorniNelMese(r.anno, r.mese));
    pds::setTesto(b, sb::SB_TIPO, "B");
    pds::setIntero(b, sb::SB_ANNO, r.anno);
    pds::setIntero(b, sb::SB_COLLABORATORE, r.collaboratore);
    pds::setIntero(b, sb::SB_MESE, r.mese);
    pds::setTesto(b, sb::SB_GENERE, "B");
    pds::setIntero(b, sb::SB_NUMERO_CONTRATTO, r.contratto);
    pds::setIntero(b, sb::SB_ANNO_CONTRATTO, r.anno);
    pds::setData(b, sb::SB_DATA_RETRIBUZIONE, fineMese);
    pds::setData(b, sb::SB_DATA_PAGAMENTO, fineMese);
    pds::setData(b, sb::SB_DATA_INIZIO, core::numeroGiorno(r.anno, r.mese, 1));
    pds::setData(b, sb::SB_DATA_FINE, fineMese);
    pds::setTesto(b, *sb::mesiDetrazione[r.mese - 1], "X");
    pds::setDec(b, sb::SB_IMPORTO_517, r.compenso);
    pds::setTesto(b, sb::SB_GESTIONE_SEPARATA, "S");
    // A new payslip is the latest of its month; the contract chosen for it gives it its data
    // (the INPS position the declaration declares it under, the rates of its contribution code).
    pds::setTesto(b, sb::SB_RICALCOLABILE, "S");

    const int esito =
        capienza.superata() || fnControllaContrattoSelezionato(&puntatore, record.data()) != 0
            ? 1
            : fnGestioneBusta(&puntatore, record.data());
    const bool calcolata = esito == 0 && !capienza.superata();
    const int registrata =
        calcolata && r.registra ? fnSalvaBustaPaga(&puntatore, record.data()) : 0;
    base::impostaServizioMessaggi(precedente);
    core::rilasciaHandle(callback);
    core::rilasciaHandle(tabella);
    // Committed only when the payslip was computed and saved whole.
    const bool salvata = calcolata && registrata == -1 && !capienza.superata();
    const int consegna = salvata ? modifica.chiudi() : 0;
    if (!salvata) modifica.annulla();
    if (!calcolata) {
        std::fprintf(uscita, "Busta del collaboratore %d di %02d/%04d non calcolata%s%s\n",
                     r.collaboratore, r.mese, r.anno, capienza.superata() ? ": " : "",
                     capienza.testo().c_str());
        return 1;
    }
    std::fprintf(uscita, "Busta del collaboratore %d di %02d/%04d (%s)\n", r.collaboratore, r.mese,
                 r.anno, std::string(pds::testo(b, pds::sub_buste_lavoro::SBL_STATO)).c_str());
    std::fprintf(uscita, "  Collaboratore %s della ditta %04d %s\n",
                 nominativoCollaboratore(r.ditta, r.collaboratore, r.anno).c_str(), r.ditta,
                 denominazioneDitta(r.ditta).c_str());
    std::fprintf(uscita, "  Compenso %s  Totale Lordo %s\n", importo(b, sb::SB_IMPORTO_517).c_str(),
                 importo(b, sb::SB_TOTALE_LORDO).c_str());
    std::fprintf(
        uscita, "  Imponibile INPS %s  aliquota %s  Ritenute Inps %s  contributi azienda %s\n",
        importo(b, sb::SB_IMPONIBILE_INPS).c_str(), importo(b, sb::SB_ALIQUOTA, 0).c_str(),
        importo(b, sb::SB_RITENUTE_INPS).c_str(), importo(b, sb::SB_CONTRIBUTI_AZIENDA).c_str());
    std::fprintf(uscita,
                 "  Imponibile fiscale %s  IRPEF lorda %s  detrazione lavoro %s (giorni %d)"
                 "  IRPEF netta %s\n",
                 importo(b, sb::SB_IMPONIBILE_FISCALE).c_str(),
                 importo(b, sb::SB_IRPEF_LORDA).c_str(),
                 importo(b, sb::SB_DETRAZIONE_LAVORO).c_str(),
                 pds::intero(b, sb::SB_GIORNI_DETRAZIONE), importo(b, sb::SB_IRPEF_NETTA).c_str());
    std::fprintf(
        uscita, "  Contratto %d (%s)  posizione INPS %d\n", pds::intero(b, sb::SB_NUMERO_CONTRATTO),
        senzaSpazi(pds::testo(b, pds::sub_buste_lavoro::SBL_DESCRIZIONE_CONTRATTO)).c_str(),
        pds::intero(b, sb::SB_NUMERO_POSIZIONE));
    std::fprintf(uscita, "  Netto %s (arrotondamento %s)\n", importo(b, sb::SB_NETTO_EURO).c_str(),
                 importo(b, sb::SB_DIFFERENZA_ARROTONDAMENTO).c_str());
    if (!r.registra) return 0;
    if (!salvata || consegna != 0) {
        if (capienza.superata())
            std::fprintf(uscita, "  busta non registrata: %s\n", capienza.testo().c_str());
        else if (consegna != 0)
            std::fprintf(uscita,
                         "  busta non registrata: errore <%d> nella registrazione degli archivi\n",
                         consegna);
        else
            std::fprintf(uscita, "  busta non registrata\n");
        return 1;
    }
    std::fprintf(uscita, "  busta registrata\n");
    return 0;
}

}  // namespace kal::app
