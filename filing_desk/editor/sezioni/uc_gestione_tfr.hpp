#pragma once
// ucGestioneTFR: where the worker's severance pay goes, on the special-data record of the month
// (tele_p): the kind and date of the worker's choice, his enrolment in compulsory and
// complementary pension schemes, the complementary-pension form with its quota, the treasury-fund
// choice. Saving checks the codes against their lists and the five contribution rows (an amount
// needs a DM10 contribution type of mapping 125), warns when the contribution recovery changed
// (it stands in the company declaration too), and on a clean check posts the rows' contribution
// types to the worker's reconciliation: one post per type with the sum of its rows, and a zero
// post for a type that left the rows since the last post.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

// The DM10 mapping of the contribution types of the severance-pay rows.
inline constexpr int32_t MAPPATURA_TIPI_CONTRIBUTO_TFR = 125;

class ucGestioneTFR : public SectionFrame {
  public:
    ucGestioneTFR();
    ~ucGestioneTFR() override;

    void Show() override;
    void IUCGest_Refresh() override;
    void IUCGest_TerminaUSC() override;

    // The code list of an input ("TPTFRTIPSCE", "TPTFRISCPREVOBB", "TPTFRISCPREVCOM",
    // "TPTFRTIPQUO"): its title, the header line and its codes; empty for any other field.
    static void sbCaricaVistaCodiciTFR(const std::string& campo, ui::VistaStatica& lista);

  protected:
    bool fnControlliSezione(cValidate& cVal) override;

  private:
    // The record as it stood at the last show, refresh or clean check, and the stored bytes of
    // the contribution recovery at the last show or refresh.
    void sbSalvaStato();
    void sbPostaContributi();
    std::string fnTesto(const std::string& etichetta, const std::string& difetto) const;

    std::unique_ptr<toolbox::AISRecord> copia_;
    std::string recuperoSalvato_;
};

}  // namespace kal::desk::editor
