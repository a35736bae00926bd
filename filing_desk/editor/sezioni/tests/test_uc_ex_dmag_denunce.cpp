// The header of an agricultural worker's declaration: the kind of labour required, and the CIDA
// code and the kind of labour open only while a new record is inserted.

#include <gtest/gtest.h>

#include <QLabel>
#include <tuple>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_denunce.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tipagr.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

class DenunciaExDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        // The agricultural worker's layout of the month record.
        mtele = a.vuoto(26);
        mtele->Campo("MTTR_PER")->ImpostaValore("MC");
        mtele->Campo("MTANNO")->ImpostaIntero(2024);
        mtele->Campo("MTMESE")->ImpostaIntero(3);
        mtele->Campo("MTMATRINPS")->ImpostaValore(prova::POSIZIONE);
        mtele->Campo("MTCFDIP")->ImpostaValore(prova::CF);
        mtele->Campo("DMAGD_TIPDIC")->ImpostaValore("P");
    }
    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> mtele;
};

TEST_F(DenunciaExDmag, TipoManodoperaObbligatorio) {
    struct Caso {
        const char* manodopera;
        std::vector<std::pair<int, std::string>> attesi;
    };
    const Caso casi[] = {{"", {{2, "Tipo manodopera: campo obbligatorio"}}}, {"1", {}}, {"2", {}}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.manodopera);
        mtele->Campo("DMAGD_TIPMAN")->ImpostaValore(k.manodopera);
        ucExDmagDenunce s;
        a.ospita(s, *mtele, 0);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), k.attesi.empty());
        std::vector<std::pair<int, std::string>> log;
        for (const auto& m : v.Log().messaggi())
            log.emplace_back(m.livello, m.testo);
        EXPECT_EQ(log, k.attesi);
        EXPECT_EQ(v.ctl(), k.attesi.empty() ? nullptr : static_cast<QWidget*>(s.KalCombo(1)));
    }
}

TEST_F(DenunciaExDmag, CidaEManodoperaApertiSoloInInserimento) {
    for (const int imVar : {0, 1, -1}) {
        SCOPED_TRACE(imVar);
        ucExDmagDenunce s;
        a.ospita(s, *mtele, imVar);
        EXPECT_EQ(s.KalCombo(1)->isEnabled(), imVar == 0);
        EXPECT_EQ(s.KalInput(1)->isEnabled(), imVar == 0);
        EXPECT_TRUE(s.KalCombo(0)->isEnabled());
        EXPECT_TRUE(s.KalInput(2)->isEnabled());
        EXPECT_FALSE(mtele->IsChanged());
    }
}

// The second company type described from the payroll's table of types, class "1" only: a
// cooperative (10, class "1") is described, a simple partnership (5, class "0") is not; F5 picks a
// type from the table; a table that cannot be read is told and leaves the description empty.
TEST_F(DenunciaExDmag, TipoDitta2DallaTabellaDeiTipi) {
    namespace ta = pds::tipagr;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "in apertura archivio \"\\usr\\pag\\base\\tipagr\"");
    mtele->Campo("DMAGD_TIPOAZ2")->ImpostaValore("10");
    {
        ucExDmagDenunce s;
        a.ospita(s, *mtele);
        EXPECT_TRUE(s.Label(2)->text().isEmpty());
    }
    EXPECT_TRUE(prompt.esaurito());
    {
        testing::creaArchivio(ta::tracciato, "/usr/pag/base/tipagr");
        toolbox::AISArchivio tabella;
        ASSERT_TRUE(tabella.OpenTable("/usr/pag/base/tipagr", 3, 2, 0));
        toolbox::AISRecord r(ta::tracciato);
        r.ImpostaNumeroArchivio(tabella.NumeroArchivio());
        for (const auto& [codice, descrizione, classe] :
             {std::tuple{5, "SOCIETA' SEMPLICE AGRICOLA", "0"},
              {10, "COOPERATIVA AGRICOLA", "1"},
              {12, "CONSORZIO DI BONIFICA", "1"}}) {
            r.Svuota();
            r.Campo(ta::AGTR.nome)->ImpostaValore("A");
            r.Campo(ta::AGNUMEL.nome)->ImpostaIntero(codice);
            r.Campo(ta::DESC.nome)->ImpostaValore(descrizione);
            r.Campo(ta::TIPOCAS.nome)->ImpostaValore(classe);
            ASSERT_EQ(r.Save(1), 0);
        }
    }
    EXPECT_EQ(fnDescrizioneTipoDitta(1, 10), "COOPERATIVA AGRICOLA");
    EXPECT_EQ(fnDescrizioneTipoDitta(1, 5), "") << "a type of class 0";
    EXPECT_EQ(fnDescrizioneTipoDitta(0, 5), "SOCIETA' SEMPLICE AGRICOLA");
    EXPECT_EQ(fnDescrizioneTipoDitta(1, 7), "") << "not in the table";
    ucExDmagDenunce s;
    a.ospita(s, *mtele);
    EXPECT_EQ(s.Label(2)->text().toStdString(), "COOPERATIVA AGRICOLA");
    EXPECT_FALSE(mtele->IsChanged());
    testing::ListaScriptata lista;
    lista.scegli = "CONSORZIO DI BONIFICA";
    s.sbListaTipiDitta();
    EXPECT_EQ(lista.aperture, 1);
    EXPECT_EQ(mtele->Campo("DMAGD_TIPOAZ2")->Valore(), "12");
    EXPECT_EQ(s.Label(2)->text().toStdString(), "CONSORZIO DI BONIFICA");
}

// The supplied company chosen from the common registry by its tax code: tax code and name come
// from the subject chosen, the CIDA code typed stays; leaving the list changes nothing.
TEST_F(DenunciaExDmag, AziendaSomministrataDallAnagraficaComune) {
    testing::creaArchivio(pds::unica::tracciato, "/usr/base/unica");
    {
        namespace au = pds::unica;
        std::string soggetto(au::tracciato.lunghezza, ' ');
        pds::setTesto(soggetto.data(), au::AUTR, "A");
        pds::setIntero(soggetto.data(), au::AUCODNO, 7);
        pds::setTesto(soggetto.data(), au::AUCODFI, "01234567890");
        pds::setTesto(soggetto.data(), au::AUCOGNO, "FATTORIA DEL SOLE SRL");
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", soggetto), 0);
    }
    mtele->Campo("DMAGD_SOMCIDA")->ImpostaValore("12345678");
    ucExDmagDenunce s;
    a.ospita(s, *mtele);
    testing::ListaScriptata lista;
    s.sbListaAziendeSomministrate();
    EXPECT_TRUE(mtele->Campo("DMAGD_SOMCF")->Vuoto()) << "left without a choice";
    lista.scegli = "01234567890";
    s.sbListaAziendeSomministrate();
    EXPECT_EQ(mtele->Campo("DMAGD_SOMCF")->Valore(), "01234567890");
    EXPECT_EQ(mtele->Campo("DMAGD_SOMRAG")->Valore(), "FATTORIA DEL SOLE SRL");
    EXPECT_EQ(mtele->Campo("DMAGD_SOMCIDA")->Valore(), "12345678");
}

}  // namespace
}  // namespace kal::desk::editor
