#pragma once
// Support of the tests of the pay-item preparation's steps that look back at the collaborator's
// earlier payslips: a fixture with a temporary data root and its archives, the scripted prompt, the
// context and its payslip slot; and stored base payslips (the payslip in "buste" and its pay-item
// record in "cbuste" of the current folder; both archives must exist).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab::prova {

class PreparazioneVoci : public ::testing::Test {
  protected:
    // The company folder 0001 current, with empty "buste", "cbuste", "dip" and "dipd", and the
    // empty pay-item definitions; the payslip slot in the context; amounts in euro.
    void SetUp() override;
    void TearDown() override;
    // Code and amount of the first row ("" when the table is empty).
    std::string primaRiga() const;

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

// The base payslip of the year, month and number (`fine`: it closes the collaboration), with one
// stored item of that code and amount (code 0: no item); `conguaglio`: an adjustment payslip.
void bustaRegistrata(int anno, int collaboratore, int mese, int numero, bool fine, int codice,
                     const char* importo, bool conguaglio = false);
// The adjustment data of the stored base payslip 0 of the month ("abuste" of the current folder
// must exist): the tax-wedge bonus it had to take back, what it took and the instalment it set
// for the months after it.
void recuperoBonusRegistrato(int anno, int collaboratore, int mese, const char* daRecuperare,
                             const char* recuperato, const char* rata = "0");

}  // namespace kal::collab::prova
