#include "apps/archivi_contabili/servizio_vista.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/definizioni_viste.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::archivi::fronte {

namespace {

// The table view's column kind for a record field's type; the amounts are decimals.
int tipoColonna(int tipoCampo) {
    switch (tipoCampo) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 5:
        case 7:
            return 5;
        case 6:
            return 6;
        default:
            return 100;
    }
}

// The class's record filter, asked with the record's image as the view read it.
class FiltroClasse : public ui::IRecordRead {
  public:
    explicit FiltroClasse(const ImpostazioneVista& impostazione) : impostazione_(impostazione) {}
    int OnRecordRead(toolbox::AISRecord& record) override {
        return impostazione_.filtro(record.Buffer()) == 1 ? 1 : 0;
    }

  private:
    const ImpostazioneVista& impostazione_;
};

}  // namespace

int mostraVistaArchivio(const std::string& nomeVista, std::string& buffer,
                        const std::string& percorso, int chiave,
                        const ImpostazioneVista& impostazione) {
    if (!ui::vistaTabellaMostrabile()) return 1;
    ui::VistaTabella vista;
    if (!ui::fnDefinizioneVista(nomeVista, vista)) {
        for (const ColonnaMostrataVista& c : impostazione.colonneMostrate)
            vista.AggiungiColonna(c.nome, c.nome, c.offset, tipoColonna(c.tipo), c.lunghezza,
                                  c.lunghezza);
    } else if (impostazione.colonnaDefinizione > 0) {
        vista.TieniSoloColonna(impostazione.colonnaDefinizione);
    }
    if (vista.colonne().empty()) return -1;
    if (!impostazione.titolo.empty()) vista.ImpostaTitolo(impostazione.titolo);
    vista.ImpostaChiave(chiave);
    FiltroClasse filtro(impostazione);
    if (impostazione.filtro) vista.ImpostaFiltro(&filtro);
    std::string scelto = buffer;
    const int esito = vista.Mostra(nomeVista, percorso, scelto, {}, 0);
    if (esito != 0) return esito;
    // The chosen record over the start of the caller's buffer, which keeps its length.
    buffer.replace(0, std::min(scelto.size(), buffer.size()), scelto, 0,
                   std::min(scelto.size(), buffer.size()));
    return 0;
}

bool mostraListaStaticaArchivio(const std::string& titolo, const std::string& colonna,
                                const std::vector<std::string>& voci, std::string& scelta) {
    if (!ui::vistaStaticaMostrabile()) return false;
    // One column: each item is a code row whose code is the item's text.
    ui::VistaStatica lista;
    lista.ImpostaTitolo(titolo);
    int opzione = 0;
    lista.AggiungiRiga(colonna + ui::VistaStatica::Separatore(), 0, opzione);
    for (const std::string& voce : voci) {
        ++opzione;
        lista.AggiungiRiga(voce + ui::VistaStatica::Separatore(), 1, opzione);
    }
    lista.FinalizzaLista(0, 0);
    std::string codice, descrizione;
    if (!lista.Mostra(codice, descrizione)) return false;
    scelta = codice;
    return true;
}

void installaServizioVista() {
    impostaServizioVista(mostraVistaArchivio);
    impostaServizioListaStatica(mostraListaStaticaArchivio);
}

}  // namespace kal::archivi::fronte
