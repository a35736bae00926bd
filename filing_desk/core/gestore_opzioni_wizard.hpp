#pragma once
// GestoreOpzioniWizard: the saved option sets of a job's wizard. The user can keep the options of
// the options page under a name and apply them again later; the sets belong to the job that owns
// the manager and are kept apart by the value of the run field (a set saved for the computation
// is not offered to the file run). Some fields are never saved: the period of a run is chosen
// each time.
//
// Before a set is saved the page may refuse it (BeforeSalva, Cancel); after a set is applied the
// page lays itself out again (AfterCarica). While a set is being applied the manager says so, so
// that the page does not re-lay itself at every field the set changes.
//
// The sets are kept in one text file per owner in the manager's folder: a line "[run|name]" opens
// a set, then one line "FIELD=value" per field. The file is written whole into a temporary file
// and then moved over the old one, so that a failed save never loses the sets already kept.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

class GestoreOpzioniWizard {
  public:
    // The job that owns the sets ("KalFilingDesk.cLavMenTe"); empty: no sets.
    void Proprietario(std::string nome) { proprietario_ = std::move(nome); }
    const std::string& Proprietario() const { return proprietario_; }
    // The folder of the sets' file.
    void Cartella(std::string cartella) { cartella_ = std::move(cartella); }
    // The field whose value keeps the sets of one run apart.
    void CampoSessione(std::string campo) { campoSessione_ = std::move(campo); }
    // A field that is never saved (and so never changed by applying a set).
    void CampoNonSalvato(const std::string& campo, bool escluso);

    // True while a set is being applied.
    bool InApplicazione() const { return inApplicazione_; }

    std::function<void(toolbox::AISRecord& record)> AfterCarica;
    std::function<void(toolbox::AISRecord& record, bool& Cancel)> BeforeSalva;

    // Keeps the record's fields under `nome` for the record's run, replacing a set of that name.
    // False when the page refused it, without an owner or a name, or when the file could not be
    // written (the sets kept before are untouched).
    bool Salva(toolbox::AISRecord& record, const std::string& nome);
    // Applies the set `nome` of the record's run to the record (the run field stays as it is);
    // false when there is none.
    bool Carica(toolbox::AISRecord& record, const std::string& nome);
    // The names of the sets of the record's run, in the order they were first saved.
    std::vector<std::string> Insiemi(const toolbox::AISRecord& record) const;

  private:
    struct Insieme {
        std::string chiave;  // run|name
        std::vector<std::pair<std::string, std::string>> valori;
    };
    std::string percorso() const;
    std::vector<Insieme> leggi() const;
    bool scrivi(const std::vector<Insieme>& insiemi) const;
    std::string chiave(const toolbox::AISRecord& record, const std::string& nome) const;

    std::string proprietario_, cartella_, campoSessione_;
    std::set<std::string> esclusi_;
    bool inApplicazione_ = false;
};

}  // namespace kal::desk
