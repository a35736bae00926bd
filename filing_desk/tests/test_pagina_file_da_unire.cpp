// The page of the files to merge: which rows it asks for, the gaps it closes, and the files'
// names it keeps for the merge.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/file/pagina_file_da_unire.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_spread.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

class PaginaFileDaUnire : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::assicuraApplicazioneQt();
        record_ = std::make_unique<toolbox::AISRecord>(pds::lavmente::tracciato);
        sbAggiungiCampiFileDaUnire(*record_);
        pagina_ = std::make_unique<ucLavMenSt>();
        pagina_->Record(record_.get());
        pagina_->Load();
        for (const char* nome : {"marzo_alfa.xml", "marzo_beta.xml", "marzo_gamma.xml"})
            std::ofstream(radice_.home() + "/" + nome) << "<DenunceMensili/>";
    }
    void TearDown() override { pagina_->Record(nullptr); }
    std::string esistente(const char* nome) const { return radice_.home() + "/" + nome; }
    void righe(const std::vector<std::string>& file) {
        for (int n = 1; n <= 10; ++n)
            campo("AGGFILE", n) = n <= static_cast<int>(file.size()) ? file[n - 1] : "";
    }
    // A settable view of a field: assigning writes it.
    struct Campo {
        toolbox::AISRecord& r;
        std::string nome;
        Campo& operator=(const std::string& v) {
            r.Campo(nome)->ImpostaValore(v);
            return *this;
        }
        operator std::string() const { return r.Campo(nome)->Valore(); }
    };
    Campo campo(const char* nome, int n) { return Campo{*record_, nome + std::to_string(n)}; }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> t;
        if (!log_.mostrati.empty())
            for (const auto& m : log_.mostrati.back())
                t.push_back(m.testo);
        return t;
    }

    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::LogRegistrato log_;
    std::unique_ptr<toolbox::AISRecord> record_;
    std::unique_ptr<ucLavMenSt> pagina_;
};

TEST_F(PaginaFileDaUnire, RigheRichiesteEFileInesistenti) {
    const std::string obbligatorio2 = "File 2 da unire: campo obbligatorio";
    const std::string dueFile = "Indicare almeno due file da unire";
    const struct {
        const char* caso;
        std::vector<std::string> file;
        bool valida;
        std::vector<std::string> messaggi;
    } casi[] = {
        {"nothing named", {}, false, {"File 1 da unire: campo obbligatorio", obbligatorio2}},
        {"one file only", {esistente("marzo_alfa.xml")}, false, {obbligatorio2, dueFile}},
        // A missing file still counts as a row filled.
        {"a missing file",
         {radice_.home() + "/assente.xml"},
         false,
         {"File 1 da unire: il file \xE8 inesistente o non valido", obbligatorio2, dueFile}},
        {"two files", {esistente("marzo_alfa.xml"), esistente("marzo_beta.xml")}, true, {}},
    };
    for (const auto& c : casi) {
        righe(c.file);
        log_.mostrati.clear();
        EXPECT_EQ(pagina_->Validate(), c.valida) << c.caso;
        EXPECT_EQ(messaggi(), c.messaggi) << c.caso;
    }
    EXPECT_EQ(std::string(campo("AGGNOMEFILE", 1)), "marzo_alfa.xml");
    EXPECT_EQ(std::string(campo("AGGNOMEFILE", 2)), "marzo_beta.xml");
    EXPECT_EQ(record_->Campo("TMPSESS")->Valore(), "U");
    EXPECT_EQ(record_->Campo("TMPCEVID")->Valore(), "N");
    pagina_->SoloAziendale()->setChecked(true);
    emit pagina_->SoloAziendale()->clicked(true);
    EXPECT_EQ(record_->Campo("TMPCEVID")->Valore(), "S");
}

TEST_F(PaginaFileDaUnire, UnaRigaSvuotataChiudeIlVuoto) {
    ui::KalSpread& griglia = *pagina_->Griglia();
    EXPECT_TRUE(pagina_->RigaAbilitata(1));
    EXPECT_TRUE(pagina_->RigaAbilitata(2));
    EXPECT_FALSE(pagina_->RigaAbilitata(3));
    // The user fills four rows, one after the other.
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(pagina_->RigaAbilitata(n)) << n;
        griglia.item(n - 1, 1)->setText(QString::fromStdString("/dati/file" + std::to_string(n)));
    }
    EXPECT_TRUE(pagina_->RigaAbilitata(5));
    EXPECT_FALSE(pagina_->RigaAbilitata(6));
    // Row 2 cleared: rows 3 and 4 move up, row 4 is emptied and row 5 is no longer offered.
    griglia.item(1, 1)->setText(QString());
    EXPECT_EQ(std::string(campo("AGGFILE", 2)), "/dati/file3");
    EXPECT_EQ(std::string(campo("AGGFILE", 3)), "/dati/file4");
    EXPECT_EQ(std::string(campo("AGGFILE", 4)), "");
    EXPECT_TRUE(pagina_->RigaAbilitata(4));
    EXPECT_FALSE(pagina_->RigaAbilitata(5));
    EXPECT_EQ(griglia.item(9, 0)->text(), QStringLiteral("10"));
}

}  // namespace
}  // namespace kal::desk
