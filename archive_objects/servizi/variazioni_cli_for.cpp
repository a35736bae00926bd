#include "archive_objects/servizi/variazioni_cli_for.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "archive_objects/base/uni_env.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/servizi/testi_servizi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

namespace {

namespace cfa = pds::uniarc01::cfana;

std::string testoData(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return fmt::format("{:02}/{:02}/{:04}", d.giorno, d.mese, d.anno);
}

std::string erroreIsam(int numero) {
    cUniEnv01 ambiente;
    return fmt::format("errore {} {}", numero,
                       senzaSpaziFinali(ambiente.GetDescriptionIsamError(numero)));
}

// Whether the archive open at `fd` has the record length and the keys of a layout.
bool archivioDelTracciato(int fd, const pds::Tracciato& tracciato) {
    if (isam::GetRecSize(fd) != tracciato.lunghezza) return false;
    const std::vector<isam::DescrizioneChiave> attese = pds::descrizioniChiavi(tracciato);
    int16_t numero = 0;
    if (isam::ais_indexinfo(fd, &numero, -1) != 0 || numero != static_cast<int>(attese.size()))
        return false;
    for (int k = 0; k < numero; ++k) {
        isam::DescrizioneChiave d{};
        if (isam::ais_indexinfo(fd, &d, k + 1) != 0) return false;
        const isam::DescrizioneChiave& a = attese[static_cast<std::size_t>(k)];
        if (d.flag != a.flag || d.numeroParti != a.numeroParti) return false;
        for (int p = 0; p < d.numeroParti; ++p) {
            const isam::ParteChiave& x = d.parti[p];
            const isam::ParteChiave& y = a.parti[p];
            if (x.tipo != y.tipo || x.inizio != y.inizio || x.lunghezza != y.lunghezza)
                return false;
        }
    }
    return true;
}

// Writes the master record as the subject's variation of its date into the variations archive
// open at `fd`: 0 in line, -1 with the message written.
int32_t scriviVariazione(const toolbox::AISRecord& anagrafica, int fd, char* messaggio) {
    const std::string tipo(anagrafica.Campo(cfa::CFANATREC.nome)->Testo());
    const int32_t codice = static_cast<int32_t>(anagrafica.Campo(cfa::CFANACOD.nome)->Intero());
    const int32_t data = static_cast<int32_t>(anagrafica.Campo(cfa::CFANADATAVAR.nome)->Intero());
    const char* soggetto = tipo == "C" ? "cliente" : "fornitore";

    toolbox::AISRecord variazione(cfa::variazioni);
    variazione.ImpostaNumeroArchivio(fd);
    variazione.Svuota();
    variazione.Campo(cfa::CFANATREC.nome)->ImpostaValore(tipo);
    variazione.Campo(cfa::CFANACOD.nome)->ImpostaIntero(codice);
    variazione.Campo(cfa::CFANADATAVAR.nome)->ImpostaIntero(data);
    const int letta = variazione.Refresh();
    if (letta < 0) {
        scriviMessaggio(messaggio,
                        fmt::format("La variazione del {} {} del {} non si legge ({}).", soggetto,
                                    codice, testoData(data), erroreIsam(variazione.ErroreIsam())));
        return -1;
    }
    if (letta == 0 && variazione.Buffer() == anagrafica.Buffer()) return 0;
    variazione.ImpostaBuffer(anagrafica.Buffer());
    if (variazione.Save(1) != 0) {
        scriviMessaggio(messaggio,
                        fmt::format("La variazione del {} {} del {} non si scrive ({}).", soggetto,
                                    codice, testoData(data), erroreIsam(variazione.ErroreIsam())));
        return -1;
    }
    return 0;
}

int32_t allineaVariazioni(int32_t azienda, const char* recordAnagrafica, int32_t fd,
                          char* messaggio) {
    toolbox::AISRecord anagrafica(cfa::variazioni);
    anagrafica.ImpostaBuffer(
        std::string_view(recordAnagrafica, static_cast<std::size_t>(cfa::LUNGHEZZA_RECORD)));
    const std::string tipo(anagrafica.Campo(cfa::CFANATREC.nome)->Testo());
    if (tipo != "C" && tipo != "F") {
        scriviMessaggio(messaggio,
                        fmt::format("Il record passato non e' l'anagrafica di un cliente o di un "
                                    "fornitore (tipo \"{}\"): nessuna variazione allineata.",
                                    senzaSpaziFinali(tipo)));
        return -1;
    }
    // A subject without a dated version has no variation to bring into line.
    if (anagrafica.Campo(cfa::CFANADATAVAR.nome)->Intero() <= 0) return 1;

    if (archivioDelTracciato(fd, cfa::variazioni))
        return scriviVariazione(anagrafica, fd, messaggio);
    if (!archivioDelTracciato(fd, cfa::anagrafiche)) {
        scriviMessaggio(messaggio, fmt::format("L'archivio passato non e' quello delle variazioni "
                                               "dei clienti e fornitori della ditta {}: nessuna "
                                               "variazione allineata.",
                                               azienda));
        return -1;
    }
    // The master data's handle: the company's own variations archive takes the variation.
    cUniBusCFANA variazioni;
    variazioni.ImpostaCodiceAzienda(azienda);
    variazioni.ImpostaVariazioni(true);
    const int handle = variazioni.OpenArchivioV(3, 2, 0);
    if (handle < 0) {
        scriviMessaggio(messaggio, fmt::format("L'archivio delle variazioni dei clienti e "
                                               "fornitori della ditta {} non si apre ({}).",
                                               azienda, erroreIsam(variazioni.GetIsErrNo(false))));
        return -1;
    }
    const int32_t esito = scriviVariazione(anagrafica, handle, messaggio);
    variazioni.CloseArchivio();
    return esito;
}

}  // namespace

void installaAllineamentoVariazioni(ServiziContabili& servizi) {
    servizi.WfnAllineaDatiVariazioni = [](int32_t azienda, char* recordAnagrafica, int32_t fd,
                                          char* messaggio) {
        return allineaVariazioni(azienda, recordAnagrafica, fd, messaggio);
    };
}

}  // namespace kal::archivi
