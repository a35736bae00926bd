#pragma once
// cUnioneTele: the merge of two to ten UniEmens files into one. File 1 is the base: the company
// declarations, INPS positions, workers and collaborators of every further file are added to it
// or merged into what it already holds, and the result is saved under a name the user chooses,
// never over an input file unless the user picks it and confirms. The run writes the report
// "report_unione_xml.txt" and shows it at the end.
//
// Two matching individual declarations are merged element by element by the rules of the export
// template "lav/base/uniemens.xml" (its `unione` and `chiavi` attributes): amounts are summed,
// groups merged further down, repeated elements told apart by their keys, and a day worked in
// either file is worked in the merged one.
//
// The job creates one object per merge, sets ClsChildApp, Pds, RecOpzioni, Wizard and ParentHwnd,
// calls UnisciFileTelematici and releases it. The options record carries the files in "AGGFILE"
// (full path) and "AGGNOMEFILE" (file name), occurrence n - 1 for file n, up to the first empty
// name, and the mode in "TMPCEVID": "N" merges everything, anything else only the company-level
// declarations of positions present in both files.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "platform/xml/schema_xdr.hpp"

namespace kal::desk {

// What the save dialog of the merge is asked: title, default extension, filter, start folder,
// proposed name and the dialog's flags (2050: ask before overwriting, the folder must exist).
struct RichiestaSalvataggio {
    std::string titolo;
    std::string estensione;
    std::string filtro;
    std::string cartellaIniziale;
    std::string nomeProposto;
    int opzioni = 0;
};

// The common save dialog; the desk shows a file chooser, a command-line run answers the path it
// was given, tests answer what they script.
class DialogoSalvataggio {
  public:
    virtual ~DialogoSalvataggio() = default;
    // The chosen path; empty when the user cancelled.
    virtual std::string Scegli(const RichiestaSalvataggio& richiesta, uint32_t proprietario) = 0;
};

// Installs the process-wide dialog (null: the desk's file chooser). The caller keeps ownership.
void impostaDialogoSalvataggio(DialogoSalvataggio* dialogo);
DialogoSalvataggio& dialogoSalvataggio();

class cUnioneTele {
  public:
    cUnioneTele() = default;
    ~cUnioneTele();
    cUnioneTele(const cUnioneTele&) = delete;
    cUnioneTele& operator=(const cUnioneTele&) = delete;

    // The creator's objects; the merge keeps them for the run and does not own them.
    void ClsChildApp(shell::ClsClientApplication* contesto) { ctlClsChildApp_ = contesto; }
    shell::ClsClientApplication* ClsChildApp() const { return ctlClsChildApp_; }
    void Pds(toolbox::PdsDescrittore* pds) { oPds_ = pds; }
    toolbox::PdsDescrittore* Pds() const { return oPds_; }
    void RecOpzioni(toolbox::AISRecord* opzioni) { oRecOpzioni_ = opzioni; }
    toolbox::AISRecord* RecOpzioni() const { return oRecOpzioni_; }
    void Wizard(ui::WizardProcedura* wizard) { oWizard_ = wizard; }
    ui::WizardProcedura* Wizard() const { return oWizard_; }
    void ParentHwnd(uint32_t finestra) { parentHwnd_ = finestra; }
    uint32_t ParentHwnd() const { return parentHwnd_; }

    // Runs the whole merge with its question, its save dialog and its report.
    void UnisciFileTelematici();

    // The report of the last run, and the merged file once saved (empty otherwise).
    const std::string& PercorsoReport() const { return percorsoReport_; }
    const std::string& FileSalvato() const { return fileSalvato_; }

  private:
    // The template and the merge of two individual declarations by its rules.
    bool ApriXDR();
    void sbUnisciDipendente(pugi::xml_node T, pugi::xml_node S);
    void sbCumulaNodiFigli(pugi::xml_node T, pugi::xml_node S);
    const xml::ElementoXdr* fnCercaElementoXdr(pugi::xml_node C) const;
    int fnTipoUnione(pugi::xml_node T, pugi::xml_node& M, pugi::xml_node C,
                     const xml::ElementoXdr& D);
    bool fnControllaChiave(pugi::xml_node M, pugi::xml_node C, const xml::ElementoXdr& D) const;
    void sbAggiungiNodo(pugi::xml_node T, pugi::xml_node C, const xml::ElementoXdr& D);
    void sbCumulaNodo(pugi::xml_node M, pugi::xml_node C, const xml::ElementoXdr& D);

    // The steps of a run over file j.
    bool fnControllaDatiMittente(int j);
    bool fnControlloConflittoNodiDenunciaAziendale();
    pugi::xml_node fnCercaDenunciaAzienda(pugi::xml_node azienda) const;
    void fnElaboraDenunceDaAggiungere(int j);
    void fnElaboraPosContributive(pugi::xml_node azienda1, pugi::xml_node aziendaJ, int j);
    pugi::xml_node fnCercaPosContributiva(pugi::xml_node azienda1, pugi::xml_node posizione) const;
    void ElaboraDipendentiInPosContributiva(pugi::xml_node posizione1, pugi::xml_node posizioneJ,
                                            int j);
    pugi::xml_node fnUnisciDenunciaAziendale(pugi::xml_node posizione1, pugi::xml_node da1,
                                             pugi::xml_node daJ);
    pugi::xml_node fnCercaDipendente(pugi::xml_node dipendente);
    void fnElaboraCollaboratori(pugi::xml_node azienda1, pugi::xml_node aziendaJ);
    bool fnEsisteCollaboratore(pugi::xml_node lista1, pugi::xml_node collaboratore) const;
    bool fnSalvaFileUnione();

    // Options, report and progress.
    std::string fileDaUnire(int n) const;
    std::string nomeFileDaUnire(int n) const;
    bool soloParteAziendale() const;
    void riga(std::string_view testo, int rientro = 0);
    void separatore();
    void errore(int numero, std::string_view descrizione, std::string_view parole, int rientro = 1);
    void progresso(const std::string& testo);

    shell::ClsClientApplication* ctlClsChildApp_ = nullptr;
    toolbox::PdsDescrittore* oPds_ = nullptr;
    toolbox::AISRecord* oRecOpzioni_ = nullptr;
    ui::WizardProcedura* oWizard_ = nullptr;
    uint32_t parentHwnd_ = 0;

    std::unique_ptr<xml::SchemaXdr> m_objXDR;
    std::unique_ptr<ui::ScrittoreReport> report_;
    uint32_t finestraTesto_ = 0;
    std::unique_ptr<pugi::xml_document> documento1_;
    std::unique_ptr<pugi::xml_document> documentoJ_;
    std::string testoAzienda1_;
    std::string testoAzienda2_;
    int rispostaConflitto_ = -1;
    // The workers of file 1's position being merged, by tax code and first qualification.
    std::unordered_map<std::string, std::vector<pugi::xml_node>> dipendentiPosizione1_;

    std::string percorsoReport_;
    std::string fileSalvato_;
};

}  // namespace kal::desk
