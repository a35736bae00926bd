// The agricultural declaration's company data: the name and tax code of the company record
// shown as they are, empty ones too; the section checks nothing and changes nothing.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_dati_azienda.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"

namespace kal::desk::editor {
namespace {

TEST(SezioneExDmagDatiAzienda, MostraRagioneECodiceSenzaControlli) {
    struct Caso {
        const char* ragione;
        const char* codice;
    };
    prova::Ambiente a;
    for (const Caso& c : {Caso{"AZIENDA AGRICOLA VERDI S.S.", "01234567897"}, Caso{"", ""}}) {
        SCOPED_TRACE(c.ragione);
        auto azienda = a.vuoto(pds::atele::tracciato.numeroLayout);
        azienda->Campo("ATRAG")->ImpostaValore(c.ragione);
        azienda->Campo("ATCODFIS")->ImpostaValore(c.codice);
        auto s = creaSezione("KalFilingDesk.ucExDmagDatiAzienda");
        auto* sezione = dynamic_cast<SectionFrame*>(s.get());
        ASSERT_NE(sezione, nullptr);
        a.ospita(*sezione, *azienda);
        EXPECT_EQ(sezione->KalDisplay(1)->text().toStdString(), c.ragione);
        EXPECT_EQ(sezione->KalDisplay(0)->text().toStdString(), c.codice);
        cValidate v;
        EXPECT_TRUE(sezione->IUCGest_Validate(v));
        EXPECT_FALSE(sezione->AltriCampiCompilati(*azienda));
        EXPECT_FALSE(azienda->IsChanged());
        sezione->IUCGest_TerminaUSC();
    }
}

}  // namespace
}  // namespace kal::desk::editor
