#include "platform/labor/ricostruzione_archivi.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::labor::svc5 {

namespace {

constexpr const char* DITTE_PAGHE = "/usr/pag/base/ditte";
constexpr const char* DITTE_LAVORO = "/usr/lav/base/lavditte";
constexpr int MAX_DITTE = 9999;

int errore(const toolbox::AISArchivio& archivio, const std::string& percorso) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.titolo = "Errore!!";
    m.testo =
        fmt::format("Errore <{}> in apertura archivio <{}>.", archivio.ErroreIsam(), percorso);
    base::servizioMessaggi().mostra(m);
    return archivio.ErroreIsam() != 0 ? archivio.ErroreIsam() : -1;
}

int erroreScrittura(const toolbox::AISRecord& record, const std::string& percorso) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.titolo = "Errore!!";
    m.testo = fmt::format("Errore <{}> in scrittura archivio <{}>.", record.ErroreIsam(), percorso);
    base::servizioMessaggi().mostra(m);
    return record.ErroreIsam() != 0 ? record.ErroreIsam() : -1;
}

// Opens `percorso` for writing, building it empty with its layout's keys when it is not there.
bool apriOCrea(toolbox::AISArchivio& archivio, const std::string& percorso,
               const pds::Tracciato& tracciato) {
    if (archivio.OpenTable(percorso, 3, 2, 0)) return true;
    const std::string reale = env::percorsoReale(percorso);
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(reale).parent_path(), e);
    const auto chiavi = pds::descrizioniChiavi(tracciato);
    if (isam::ais_build(reale.c_str(), tracciato.lunghezza, 0, chiavi.data(),
                        static_cast<int>(chiavi.size()), 'C') < 0)
        return false;
    return archivio.OpenTable(percorso, 3, 2, 0);
}

}  // namespace

int fnRicostruzioneArchivioDitteLAVW32(uint32_t finestraTesto) {
    toolbox::AISArchivio paghe;
    if (!paghe.OpenTable(DITTE_PAGHE, 1, 1, 0)) return errore(paghe, DITTE_PAGHE);
    toolbox::AISArchivio lavoro;
    if (!apriOCrea(lavoro, DITTE_LAVORO, pds::lavditte::tracciato))
        return errore(lavoro, DITTE_LAVORO);
    toolbox::AISRecord ditta(pds::ditte::tracciato);
    ditta.ImpostaNumeroArchivio(paghe.NumeroArchivio());
    toolbox::AISRecord destinazione(pds::lavditte::tracciato);
    destinazione.ImpostaNumeroArchivio(lavoro.NumeroArchivio());
    ditta.Campo("DT_TIPO")->ImpostaValore("A");
    ditta.Campo("DT_DITTA")->ImpostaIntero(0);
    for (int s = ditta.Requery(); s == 0; s = ditta.MoveNext()) {
        if (ditta.Campo("DT_TIPO")->Valore() != "A") break;
        const long codice = ditta.Campo("DT_DITTA")->Intero();
        sbImpostaTestoFinestra(finestraTesto, fmt::format("Azienda: {:04d}", codice).c_str());
        destinazione.Svuota();
        destinazione.Campo("LD_TIPO")->ImpostaValore("A");
        destinazione.Campo("LD_DITTA")->ImpostaIntero(codice);
        // The record already there keeps what the declaration area adds to it.
        destinazione.Refresh();
        destinazione.Campo("LD_TIPO")->ImpostaValore("A");
        destinazione.Campo("LD_DITTA")->ImpostaIntero(codice);
        destinazione.Campo("LD_CODICE_FISCALE")
            ->ImpostaValore(std::string(pds::testo(ditta.Buffer(), pds::ditte::DT_CODICE_FISCALE)));
        for (const auto& [da, a] : {std::pair{"DT_RAGIONE_SOCIALE", "LD_RAGIONE_SOCIALE"},
                                    std::pair{"DT_RAGIONE_SOCIALE_2", "LD_RAGIONE_SOCIALE_2"}})
            destinazione.Campo(a)->ImpostaValore(ditta.Campo(da)->Valore());
        if (destinazione.Save(1) != 0) return erroreScrittura(destinazione, DITTE_LAVORO);
    }
    return 0;
}

int fnRicostruzioneArchiviDipLAVW32(int32_t anno, int32_t numeroDitte, const char* pathLista, char*,
                                    uint32_t finestraTesto) {
    if (pathLista == nullptr) return -1;
    for (int32_t i = 0; i < numeroDitte && i < MAX_DITTE; ++i) {
        const int ditta = svc1::fnGestDittaW32(2, i, pathLista);
        if (ditta <= 0) break;
        const std::string sorgente = fmt::format("/usr/pag/{:04d}/dip", ditta);
        const std::string percorso = fmt::format("/usr/lav/{:04d}/dip", ditta);
        toolbox::AISArchivio paghe;
        if (!paghe.OpenTable(sorgente, 1, 1, 0)) return errore(paghe, sorgente);
        toolbox::AISArchivio lavoro;
        if (!apriOCrea(lavoro, percorso, pds::dip::tracciato)) return errore(lavoro, percorso);
        // Each employee's latest payroll card up to the year, in code order.
        toolbox::AISRecord scheda(pds::dip::tracciato);
        scheda.ImpostaNumeroArchivio(paghe.NumeroArchivio());
        scheda.Campo("DIP_TIPO")->ImpostaValore("A");
        std::map<long, std::string> ultime;
        for (int s = scheda.Requery(); s == 0; s = scheda.MoveNext()) {
            if (scheda.Campo("DIP_TIPO")->Valore() != "A") break;
            const long annoScheda = scheda.Campo("DIP_ANNO")->Intero();
            if (annoScheda > anno) continue;
            ultime[scheda.Campo("DIP_NUMERO")->Intero()] = scheda.Buffer();
        }
        toolbox::AISRecord destinazione(pds::dip::tracciato);
        destinazione.ImpostaNumeroArchivio(lavoro.NumeroArchivio());
        for (const auto& [codice, dati] : ultime) {
            sbImpostaTestoFinestra(
                finestraTesto,
                fmt::format("Azienda: {:04d}|Dipendente: {}", ditta, codice).c_str());
            destinazione.ImpostaBuffer(dati);
            destinazione.Campo("DIP_ANNO")->ImpostaIntero(0);
            if (destinazione.Save(1) != 0) return erroreScrittura(destinazione, percorso);
        }
    }
    return 0;
}

}  // namespace kal::labor::svc5
