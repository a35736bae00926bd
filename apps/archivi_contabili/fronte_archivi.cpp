#include "apps/archivi_contabili/fronte_archivi.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/codifiche.hpp"
#include "platform/core/cp1252.hpp"

namespace kal::archivi::fronte {

namespace {

// Texts of the records are single-byte; the terminal gets UTF-8.
std::string perTerminale(const std::string& t) {
    return core::cp1252AUtf8(t);
}

// A field's value for the terminal: dates as day/month/year.
std::string valoreCampo(const toolbox::RecordField& c) {
    if (c.Tipo() == static_cast<int>(toolbox::TipoRecordField::ChiaveLunga)) {
        const core::DataCivile d = core::dataDaNumero(static_cast<int32_t>(c.Intero()));
        if (d.anno != 0) return fmt::format("{:02d}/{:02d}/{:04d}", d.giorno, d.mese, d.anno);
    }
    return perTerminale(c.Valore());
}

// Stops the walk at the first record whose leading key field leaves the value the class's
// defaults gave it (the record type of a side of an archive that two sides share).
struct FermaAlCambio : AscoltatoreLink {
    toolbox::AISRecord* record = nullptr;
    std::string campo, valore;
    void OnLoad(const std::string&, int& azione, std::string&) override {
        if (!campo.empty() && record->Campo(campo)->Valore() != valore) azione = -1;
    }
};

}  // namespace

int elencaRecord(IUniBusArchivio& classe, std::ostream& uscita, int campiMostrati) {
    if (classe.Record() == nullptr || classe.OpenArchivio(1, 1, 0) < 0) return -1;
    classe.SetDefault(true);
    const auto chiave = classe.NomiCampiChiave(0);
    FermaAlCambio ferma;
    ferma.record = classe.Record();
    if (!chiave.empty()) {
        const auto* primo = classe.Record()->Campo(chiave[0]);
        if (primo != nullptr && primo->Tipo() == 0 && !primo->Vuoto()) {
            ferma.campo = chiave[0];
            ferma.valore = primo->Valore();
        }
    }
    classe.LinkObject()->Aggiungi(ferma);
    const int esito = classe.Load("elenco", true, false);
    classe.LinkObject()->Rimuovi(ferma);
    for (const auto& item : *classe.Items()) {
        classe.ImpostaItem(item);
        uscita << item->Key();
        int mostrati = 0;
        auto* r = classe.Record();
        for (int i = 0; i < r->NumeroCampi() && mostrati < campiMostrati; ++i) {
            const auto* c = r->Campo(i);
            if (c->Tipo() != 0 || c->Vuoto()) continue;
            if (std::find(chiave.begin(), chiave.end(), c->Nome()) != chiave.end()) continue;
            uscita << "  " << perTerminale(c->Valore());
            ++mostrati;
        }
        uscita << '\n';
    }
    classe.CloseArchivio();
    return esito;
}

int cercaRecord(IUniBusArchivio& classe, const std::vector<std::string>& valoriChiave,
                std::ostream& uscita) {
    if (classe.Record() == nullptr || classe.OpenArchivio(1, 1, 0) < 0) return -1;
    auto* r = classe.Record();
    r->Svuota();
    const auto nomi = classe.NomiCampiChiave(0);
    for (std::size_t i = 0; i < nomi.size() && i < valoriChiave.size(); ++i) {
        auto* c = r->Campo(nomi[i]);
        if (c == nullptr || !c->ImpostaValore(core::utf8ACp1252(valoriChiave[i]))) {
            uscita << "Valore non valido per " << nomi[i] << ": " << valoriChiave[i] << '\n';
            classe.CloseArchivio();
            return -1;
        }
    }
    const int esito = classe.Read();
    if (esito == 0) {
        for (int i = 0; i < r->NumeroCampi(); ++i) {
            const auto* c = r->Campo(i);
            if (!c->Vuoto()) uscita << c->Nome() << " = " << valoreCampo(*c) << '\n';
        }
    }
    classe.CloseArchivio();
    return esito;
}

void scriviErrori(const IUniBusArchivio& classe, std::ostream& uscita) {
    for (const auto& v : classe.Error()->Voci()) {
        uscita << v.membro;
        if (v.isam) uscita << " " << v.operazione << " errore " << v.numero << " " << v.percorso;
        if (!v.descrizione.empty())
            uscita << ": " << (v.isam ? perTerminale(v.descrizione) : v.descrizione);
        uscita << '\n';
    }
}

}  // namespace kal::archivi::fronte
