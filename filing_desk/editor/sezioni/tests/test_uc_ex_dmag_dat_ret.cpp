// The pay rows of an agricultural worker's month: the pay codes listed once each in order of
// first occurrence with the current row's in bold, and the theoretical pay column headed by the
// kind of labour.

#include <gtest/gtest.h>

#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_dat_ret.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi's agricultural month, March 2024, element 1.
class DatiRetributiviDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("exdmag", "/usr/lav/0001/exdmag");
        // The agricultural worker's layout of the month record, with the kind of labour.
        mtele = a.vuoto(26);
        mtele->Campo("MTTR_PER")->ImpostaValore("MC");
        mtele->Campo("MTANNO")->ImpostaIntero(2024);
        mtele->Campo("MTMESE")->ImpostaIntero(3);
        mtele->Campo("MTMATRINPS")->ImpostaValore(prova::POSIZIONE);
        mtele->Campo("MTCFDIP")->ImpostaValore(prova::CF);
        mtele->Campo("MTNUMELE")->ImpostaIntero(1);
    }
    void riga(long progressivo, const char* codice, long elemento = 1) {
        auto r = a.vuoto(27);
        r->Campo("EXD_ANNO")->ImpostaIntero(2024);
        r->Campo("EXD_MESE")->ImpostaIntero(3);
        r->Campo("EXD_POSIZIONE")->ImpostaValore(prova::POSIZIONE);
        r->Campo("EXD_LAVORATORE")->ImpostaValore(prova::CF);
        r->Campo("EXD_PROGRESSIVO")->ImpostaIntero(elemento);
        r->Campo("EXD_PROGRESSIVO_2")->ImpostaIntero(progressivo);
        r->Campo("DMAGR_TIPRETR_R")->ImpostaValore(codice);
        r->Campo("DMAGR_GIORNI")->ImpostaIntero(5);
        a.aggiungi("exdmag", *r);
    }
    // The codes listed and the ones in bold.
    static std::pair<std::string, std::string> codici(const ucExDmagDatRet& s) {
        std::string tutti, grassetto;
        for (int i = 0; i < s.lvTipRet()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* v = s.lvTipRet()->topLevelItem(i);
            tutti += v->text(0).toStdString();
            if (v->font(0).bold() && v->font(1).bold()) grassetto += v->text(0).toStdString();
        }
        return {tutti, grassetto};
    }

    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> mtele;
};

TEST_F(DatiRetributiviDmag, CodiciDiRetribuzioneInOrdineDiComparsa) {
    // Five rows, codes A B A C B; a row of element 2 with code D belongs to another month.
    int p = 0;
    for (const char* c : {"A", "B", "A", "C", "B"})
        riga(++p, c);
    riga(1, "D", 2);
    ucExDmagDatRet s;
    a.ospita(s, *mtele);
    KalListView& lista = *s.Elenco(0).lista;
    ASSERT_EQ(lista.RowCount(), 5);
    EXPECT_EQ(codici(s), (std::pair<std::string, std::string>{"ABC", "A"}));
    lista.SelectRow(4);
    EXPECT_EQ(codici(s), (std::pair<std::string, std::string>{"ABC", "C"}));
    EXPECT_EQ(s.lvTipRet()->toolTip(), s.lvTipRet()->topLevelItem(2)->text(1));
    lista.SelectRow(5);
    EXPECT_EQ(codici(s).second, "B");
}

TEST_F(DatiRetributiviDmag, SenzaRigheNessunCodice) {
    ucExDmagDatRet s;
    a.ospita(s, *mtele);
    EXPECT_EQ(s.lvTipRet()->topLevelItemCount(), 0);
    EXPECT_FALSE(mtele->IsChanged());
}

TEST_F(DatiRetributiviDmag, RetribuzioneTeoricaSecondoLaManodopera) {
    const std::pair<const char*, const char*> casi[] = {
        {"1", "RTG"}, {"2", "RTM"}, {"", "Retr.teor.giorn."}, {"3", "Retr.teor.giorn."}};
    for (const auto& [manodopera, titolo] : casi) {
        SCOPED_TRACE(manodopera);
        mtele->Campo("DMAGD_TIPMAN")->ImpostaValore(manodopera);
        ucExDmagDatRet s;
        a.ospita(s, *mtele);
        EXPECT_EQ(s.DidascaliaRetribuzioneTeorica(), titolo);
    }
}

}  // namespace
}  // namespace kal::desk::editor
