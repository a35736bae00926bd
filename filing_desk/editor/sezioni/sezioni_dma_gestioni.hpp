#pragma once
// The public employee's classification and managements of a period, each on the tabs of its
// section and all on the same pay record (the current period's, or the previous period's "IP"
// record on the nodes ending in "_P"): "Inquadramento" (kind of employment and of service, pay
// percentage, contract and qualification, part-time, school hours, end-of-service regime, leave
// percentage), "Gest. pensionistica" (the pension management's code, taxable amounts and
// contributions, the flight indemnity, the pension increases) and "Altre gestioni" (the credit,
// ENPDEP and ENAM managements). A rule of one section may empty a field that another shows.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

namespace kal::ui {
class KalSpread;
}

namespace kal::desk::editor {

// One input of a tabbed public-sector section: its tab, its place in the input array, its field
// and label, its kind (0 text, 1 whole number, 7 amount), its length, its help topic, for a code
// with a fixed list the "F5" look-up of that list, and an amount's decimals.
struct InputSchedaDma {
    int scheda;
    int indice;
    const char* campo;
    const char* etichetta;
    int tipo;
    int lunghezza;
    const char* aiuto = "";
    bool listaCodici = false;
    int decimali = 2;  // of an amount: the decimals shown
};

// The frame of the tabbed public-sector sections: builds the tabs and their inputs, and on Show
// selects the first tab with only its frame open, applies the section's enabling rules and
// declares the record unchanged.
class SezioneSchedeDma : public SezioneLavoratore {
  public:
    SezioneSchedeDma(const char* classe, const std::vector<std::string>& schede,
                     const std::vector<InputSchedaDma>& input);
    void Show() override;

  protected:
    // A code of the section's "tabdma" management (its type flag named by `gestione`): a fault
    // when the field holds a code that is not one of that management's.
    bool fnCodiceGestioneValido(const char* campo, const std::string& gestione) const;
    // A field's value against its fixed code list: a fault when it holds a code outside it.
    bool fnCodiceListaValido(const char* campo) const;
    // An input enabled or not; a disabled input's field is emptied when `svuota`.
    void sbAbilita(int indice, bool abilitato, bool svuota);
    // The F5 list of an input over a look-up table: `scegli` gets the input's code and answers 0
    // with the chosen one, which the input then commits; any other answer gives the focus back.
    void listaTabellaDma(int indice, std::function<int(std::string&)> scegli);
    // The F5 list of a management code: the "tabdma" funds of the input's own management.
    void listaCasse(int indice);
};

// "Inquadramento", with the tab "Altra amministrazione" (service at up to two other
// administrations, or staff of another one: a filled group closes the other). Checks: the kind of
// employment among the kinds "I" of "tabdma", the kind of service among its kinds "S", the pay
// percentage (required for service kind "9"), the end-of-service regime and the two kinds of
// service of the other administrations in their lists, errors; the contract and its qualification
// in "tabcqdma", warnings.
class ucDmaInquadramento : public SezioneSchedeDma {
  public:
    ucDmaInquadramento();
    // The "Altra amministrazione" tab is bound to the period's tele_rpa record (RecordTeleRPa).
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;

  private:
    void sbAbilitaAltraAmministrazione();
};

// "Gest. pensionistica". The flight indemnity is open only with a flight code (the other
// indemnity, in the period's tele_r2 record, only with its code), the useful days
// only for employment kind 2; the four pension increases and the ten relief recoveries are rows
// filled from the top, a code open only below a filled row (a recovery's year and month with it),
// an increase's days and a recovery's amounts only beside its code. Checks: the management code
// among the pension managements of "tabdma", the flight code in its list, each increase code down
// to the first empty row among the increases of "\base\tmag"; each recovery: its code when it
// has a year or month, the code among the recovery codes, and its amount unless the code is "57".
class ucDmaGestPens : public SezioneSchedeDma {
  public:
    static constexpr int RIGHE_MAGGIORAZIONI = 4;
    static constexpr int RIGHE_RECUPERI = 10;

    ucDmaGestPens();
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    void IUCGest_Refresh() override;
    void IUCGest_TerminaUSC() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    // The node is filled also by the other indemnity, which lies in the period's tele_r2 record.
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    ui::KalSpread* Maggiorazioni() const { return maggiorazioni_; }
    ui::KalSpread* Recuperi() const { return recuperi_; }
    // F5 on a recovery's code: the list of the recovery codes, the one chosen written into the row.
    void sbListaRecuperi(int riga);
    // The F5 list of an increase code of the row: the pension increases of "tmag".
    void sbListaMaggiorazioni(int riga);

  private:
    void sbAbilitaRigheMaggiorazioni();
    void sbAbilitaRigheRecuperi();
    ui::KalSpread* maggiorazioni_ = nullptr;
    ui::KalSpread* recuperi_ = nullptr;
};

// "Altre gestioni" (the ENPDEP suspended contribution in the period's tele_r2 record). Checks: each
// management code among its own management's codes of "tabdma" (credit "3", ENPDEP "4", ENAM "5"),
// the credit joiner's code in its list; nothing is required.
class ucDmaGestAltre : public SezioneSchedeDma {
  public:
    ucDmaGestAltre();
    // The ENPDEP management's suspended contribution is bound to the period's tele_r2 record.
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    bool IUCGest_Validate(cValidate& cVal) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
};

// Registers the makers of these sections under their class identifiers.
void sbAggiungiSezioniGestioniDma(std::map<std::string, FabbricaSezione, std::less<>>& fabbriche);

}  // namespace kal::desk::editor
