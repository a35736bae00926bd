#pragma once
// A month of one company for the editor's tests: company 0001 (sender 1), position 1234567890,
// March 2024 (and an empty month of company 0002); an employee (element 1, pay-data records 1 and
// 2), a collaborator, the month's company record, the sender's master and month records, and the
// company's worker registry.

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk::editor::prova {

inline constexpr const char* POSIZIONE = "1234567890";
inline constexpr const char* CF_DIPENDENTE = "RSSMRA80A01H501U";
inline constexpr const char* CF_COLLABORATORE = "VRDLGU75C12F205G";
inline constexpr const char* CF_NUOVO = "BNCLRA90D45L219Q";

// The flags an employee's declaration carries: the worker's sections and the pay data selected,
// the company declaration not.
std::string flagDipendente();

// Lets the window's timers and queued steps run for a while.
void attendi(int millisecondi);
// Sends a key press to the widget, as the user's keyboard would.
void premi(QWidget& w, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);

// A stand-in section hosted in place of the classes while the guard lives; the makers the classes
// had come back when it ends, so that the cases after it host the product's sections again.
class SezioniSostituite {
  public:
    SezioniSostituite(std::initializer_list<const char*> classi, const FabbricaSezione& fabbrica) {
        for (const char* classe : classi)
            prima_.emplace_back(classe, registraSezione(classe, fabbrica));
    }
    ~SezioniSostituite() {
        for (auto& [classe, fabbrica] : prima_)
            registraSezione(classe, std::move(fabbrica));
    }
    SezioniSostituite(const SezioniSostituite&) = delete;
    SezioniSostituite& operator=(const SezioniSostituite&) = delete;

  private:
    std::vector<std::pair<std::string, FabbricaSezione>> prima_;
};

class MeseDitta {
  public:
    MeseDitta();
    ~MeseDitta();

    // The record of the archive with that key prefix (type, month, year, position, worker,
    // element and for tele_r and tele_p the pay-data number); empty when there is none.
    std::string leggi(const std::string& archivio, const std::string& tipo, const std::string& cf,
                      int elemento, int datiRetributivi = -1) const;
    std::string leggiAtele() const;
    int conta(const std::string& archivio) const;

    // Further records of the month in company 0001: a worker record of the position (type "DC",
    // or "DP" for a previous-month copy) and a pay-data record with its contribution.
    void aggiungiLavoratore(const char* tipo, const char* cf, int elemento, const char* cognome,
                            const char* nome);
    void aggiungiRetributivo(const char* cf, int elemento, int datiRetributivi,
                             const char* contributo = "0");
    // The employee's reconciliation of the month (payroll code 1, position element 1): the 1%
    // additional contribution on 1,500.00 of taxable pay, 15.00 under "M100" of mapping 103
    // ("Contributo aggiuntivo 1%"), with the payroll's position, card and code tables it needs.
    void aggiungiQuadraturaContributoAggiuntivo() const;

    // An editor loaded on the company, in key entry.
    std::unique_ptr<frmLavMenTel> apriEditor(std::vector<int32_t> ditte = {1});
    // Types the key into the key inputs and checks it.
    static bool digitaChiave(frmLavMenTel& editor, const std::string& tipo,
                             const std::string& posizione, const std::string& cf, int elemento,
                             int datiRetributivi);

    testing::RadiceTemporanea radice;
    std::unique_ptr<toolbox::AISRecord> opzioni;
    RoutineEditor routine;
};

}  // namespace kal::desk::editor::prova
