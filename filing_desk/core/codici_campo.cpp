#include "filing_desk/core/codici_campo.hpp"

#include <array>
#include <span>
#include <string_view>

#include "filing_desk/core/codici_calamita.hpp"
#include "filing_desk/core/voce_vista_statica.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

struct Codice {
    std::string_view codice;
    std::string_view descrizione;  // UTF-8 here, code page 1252 in the lists; line breaks as CR LF
};

struct ListaCodici {
    std::array<std::string_view, 2> campi;  // names sharing the list; the second may be empty
    std::string_view titolo;
    std::span<const Codice> prime;  // rows of the list's own before the shared ones
    std::span<const Codice> righe;
};

constexpr Codice regolarizzazioni[] = {
    {"RS", "Regolarizzazione spontanea"},
    {"CM", "Conciliazione monocratica"},
    {"VE", "Regolarizzazione a seguito di verbale di altri Enti per differenze retributive"},
    {"SS", "Regolarizzazione a seguito di sentenza per differenze retributive"},
    {"VN", "Regolarizzazione a seguito di verbale di altri Enti per lavoratore in nero"},
    {"PE", "Regolarizzazione per recupero della contribuzione virtuale in edilizia \"PEGASO\""},
    {"SN", "Regolarizzazione a seguito di sentenza per lavoratore in nero"},
};

constexpr Codice regolarizzazioniOpzione[] = {
    {"TT", "Tutti i tipi"},
    {"  ", "Nessuna regolarizzazione"},
};

constexpr Codice composizioni[] = {
    {"41", "Uniemens-CIG"},
    {"CP", "Denuncia completa"},
    {"FP", "Denuncia frazionata parziale"},
    {"FC", "Denuncia frazionata di completamento"},
    {"NS", "Non specificato"},
    {"AN", "Denuncia anticipata"},
};

constexpr Codice tipiDichiarazione[] = {
    {"P", "Denuncia principale"},
    {"V", "Denuncia di variazione"},
};

constexpr ListaCodici catalogo[] = {
    {{"ATTIPREG", "MTDTIPREG"}, "Tipo regolarizzazione", {}, regolarizzazioni},
    {{"TMPPROAZ", ""}, "Tipo regolarizzazione", regolarizzazioniOpzione, regolarizzazioni},
    {{"TMPQUAL", ""}, "Tipo composizione", {}, composizioni},
    {{"DMAGD_TIPDIC", ""}, "Tipo dichiarazione", {}, tipiDichiarazione},
};

#include "filing_desk/core/codici_campo_elenchi.inc"

const ListaCodici* trovaLista(const std::string& nomeCampo) {
    if (nomeCampo.empty()) return nullptr;
    for (const auto& elenco :
         {std::span<const ListaCodici>(catalogo), std::span<const ListaCodici>(catalogoElenchi)})
        for (const ListaCodici& lista : elenco)
            if (lista.campi[0] == nomeCampo || lista.campi[1] == nomeCampo) return &lista;
    return nullptr;
}

void aggiungi(ui::VistaStatica& vista, std::span<const Codice> righe) {
    for (const Codice& riga : righe) {
        int opzione = 0;
        vista.AggiungiRiga(std::string(riga.codice) + ui::VistaStatica::Separatore() +
                               core::utf8ACp1252(riga.descrizione),
                           1, opzione);
    }
}

}  // namespace

#include "filing_desk/core/codici_campo_lunghi.inc"
#include "filing_desk/core/codici_campo_parametrici.inc"

void sbCaricaVistaCodiciCampo(const std::string& nomeCampo, ui::VistaStatica& lista,
                              const ParametroListaCodici& parametro) {
    if (fnCaricaListaParametrica(nomeCampo, lista, parametro)) return;
    const ListaCodici* codici = trovaLista(nomeCampo);
    if (codici == nullptr) return;
    lista.ImpostaTitolo(core::utf8ACp1252(codici->titolo));
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    aggiungi(lista, codici->prime);
    aggiungi(lista, codici->righe);
}

namespace {

bool cercaNellaLista(const ui::VistaStatica& lista, const std::string& valore,
                     std::string& descrizione) {
    std::string trovata;
    if (!lista.CercaCodice(valore, trovata)) return false;
    descrizione = trovata;
    return true;
}

}  // namespace

bool fnValidazioneValoreCampo(const std::string& nomeCampo, const std::string& valore,
                              std::string& descrizione, const ParametroListaCodici& parametro) {
    ui::VistaStatica lista;
    // The collaborators' calamity code is checked against the calamity list of its own.
    if (nomeCampo == "MTCCODCAL")
        sbCaricaVistaCalamita(lista);
    else
        sbCaricaVistaCodiciCampo(nomeCampo, lista, parametro);
    return cercaNellaLista(lista, valore, descrizione);
}

std::string fnDescrizioneValoreCampo(const toolbox::AISRecord& record,
                                     const std::string& nomeCampo) {
    const toolbox::RecordField* campo = record.Campo(nomeCampo);
    if (campo == nullptr) return {};
    // The field's own list only: the calamity code has none and so no description.
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo(nomeCampo, lista);
    std::string descrizione;
    if (!cercaNellaLista(lista, campo->Valore(), descrizione)) return {};
    for (std::size_t p; (p = descrizione.find("\r\n")) != std::string::npos;)
        descrizione.replace(p, 2, " ");
    return descrizione;
}

}  // namespace kal::desk
