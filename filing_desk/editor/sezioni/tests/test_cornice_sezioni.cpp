// The frame of the worker sections (the browse flag appended to the record and flipped) and the
// record-buffer collection with which the editor tells whether a worker's records changed.

#include <gtest/gtest.h>

#include <stdexcept>

#include "filing_desk/editor/sezioni/c_coll_rec_uniemens.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti_p.hpp"
#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk::editor {
namespace {

TEST(CorniceSezioni, TmpBrowseAggiuntoUnaVoltaInFondoEInvertito) {
    prova::Ambiente a;
    auto r = a.teleR("RP");
    int fine = 0;
    for (int i = 0; i < r->NumeroCampi(); ++i)
        fine = r->Campo(i)->Offset() + r->Campo(i)->Lunghezza();  // the last field's end
    ucAnagDipendenti_P s;
    s.IUCGest_Record(r.get());
    ASSERT_NE(r->Campo("TMPBROWSE"), nullptr);
    EXPECT_EQ(r->Campo("TMPBROWSE")->Offset(), fine);
    const int campi = r->NumeroCampi();
    s.IUCGest_Record(r.get());
    s.IUCGest_Record(nullptr);
    EXPECT_EQ(r->NumeroCampi(), campi) << "never appended twice";
    ucContribAggiuntiva c;
    auto r2 = a.teleR();
    c.IUCGest_Record(r2.get());
    EXPECT_EQ(r2->Campo("TMPBROWSE"), nullptr) << "the additional contribution keeps its layout";
}

TEST(CollezioneRecord, AggiuntaElementiEConfronti) {
    prova::Ambiente a;
    cCollRecUniemens c;
    auto mtele = a.mtele();
    c.AddBuffer("", "1");
    c.AddBuffer(mtele->Buffer(), "");
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.IsBufferChanged(mtele.get(), "1", "", -1)) << "nothing stored";
    c.AddBuffer(c.GetCleanBufferUniemens(mtele.get(), "lavmente", 4), "3");
    c.AddBuffer(mtele->Buffer(), "1");
    EXPECT_THROW(c.AddBuffer(mtele->Buffer(), "3"), std::invalid_argument);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(std::string("9")), "");
    EXPECT_EQ(c.Item(int32_t{0}), "");
    EXPECT_EQ(c.Item(int32_t{2}), mtele->Buffer());

    // Only the selection flags changed: unchanged through the layout, changed as a plain buffer.
    mtele->Campo("MTQUADRISEL")->ImpostaValore("SSSN");
    mtele->Campo("MTQUADRICOM")->ImpostaValore("SN");
    EXPECT_FALSE(c.IsBufferChanged(mtele.get(), "3", "lavmente", 4));
    EXPECT_TRUE(c.IsBufferChanged(mtele.get(), "1", "", -1));
    // A field a section appended is not part of the layout.
    ucAnagDipendenti_P s;
    s.IUCGest_Record(mtele.get());
    mtele->Campo("TMPBROWSE")->ImpostaValore("1");
    EXPECT_FALSE(c.IsBufferChanged(mtele.get(), "3", "lavmente", 4));
    // A real change is seen.
    mtele->Campo("MTDQUAL1")->ImpostaValore("2");
    EXPECT_TRUE(c.IsBufferChanged(mtele.get(), "3", "lavmente", 4));
}

TEST(CollezioneRecord, LimitiDelConfronto) {
    prova::Ambiente a;
    auto r = a.teleR();
    cCollRecUniemens c;
    // Plain buffers differing only after their 4,096th character compare equal.
    toolbox::AISRecord lungo(5000);
    c.AddBuffer(lungo.Buffer(), "lungo");
    lungo.AggiungiCampo("CODA", 0, 4500, 4, 4, 0);
    lungo.Campo("CODA")->ImpostaValore("XYZW");
    EXPECT_FALSE(c.IsBufferChanged(&lungo, "lungo", "", -1));
    // A stored text shorter than the record differs at the first field that reaches past it.
    c.AddBuffer(r->Buffer().substr(0, 1000), "corto");
    EXPECT_TRUE(c.IsBufferChanged(r.get(), "corto", "lavmente", 5));
    // A comparison that cannot be made answers "changed": the node keeps its tick.
    c.AddBuffer(r->Buffer(), "4");
    EXPECT_TRUE(c.IsBufferChanged(r.get(), "4", "inesistente", 5));
    EXPECT_EQ(c.GetCleanBufferUniemens(r.get(), "inesistente", 5), "");
    EXPECT_EQ(c.GetCleanBufferUniemens(nullptr, "lavmente", 5), "");
}

}  // namespace
}  // namespace kal::desk::editor

#include "filing_desk/editor/sezioni/uc_altre_deb_cred.hpp"
#include "filing_desk/editor/sezioni/uc_anag_collaboratori.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_sport_spet.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_tip_spo_spet.hpp"
#include "platform/ui/controllo_campo.hpp"

namespace kal::desk::editor {
namespace {

// Every control of a section names a field of the layout it edits (or of its record's companion,
// where the section keeps fields there), and every list column a field of its rows' layout (or
// the month's name the list writes itself).
TEST(CorniceSezioni, OgniCampoLegatoEsisteNelTracciato) {
    prova::Ambiente a;
    struct Caso {
        std::unique_ptr<SezioneLavoratore> sezione;
        int layout;
        std::vector<std::pair<KalListView*, int>> liste;
        int compagno = 0;
    };
    std::vector<Caso> casi;
    {
        auto d = std::make_unique<ucAnagDipendenti>();
        KalListView* l = d->Righe().lista;
        casi.push_back({std::move(d), 4, {{l, 5}}});
    }
    casi.push_back(
        {std::make_unique<ucAnagDipendenti_P>(), 5, {}, pds::tele_rmp::tracciato.numeroLayout});
    casi.push_back({std::make_unique<ucContribAggiuntiva>(), 5, {}});
    {
        auto d = std::make_unique<ucAltreDebCred>();
        std::vector<std::pair<KalListView*, int>> liste = {{d->Elenco(0).lista, 9},
                                                           {d->Elenco(1).lista, 9}};
        casi.push_back({std::move(d), 5, liste});
    }
    {
        auto d = std::make_unique<ucAnagCollaboratori>();
        KalListView* l = d->Righe().lista;
        casi.push_back({std::move(d), 4, {{l, 9}}});
    }
    // The sport and entertainment worker's sections: fields of his special-data record, rows of
    // tele_s.
    {
        auto d = std::make_unique<ucDatiPart_SportSpet>();
        std::vector<std::pair<KalListView*, int>> liste = {{d->Elenco(0).lista, 7},
                                                           {d->Elenco(1).lista, 7}};
        casi.push_back({std::move(d), 6, liste});
    }
    {
        auto d = std::make_unique<ucDatiPart_TipSpoSpet>();
        std::vector<std::pair<KalListView*, int>> liste = {{d->Elenco(0).lista, 7},
                                                           {d->Elenco(1).lista, 7}};
        casi.push_back({std::move(d), 6, liste});
    }
    for (Caso& c : casi) {
        SCOPED_TRACE(c.sezione->NomeClasse());
        auto record = a.vuoto(c.layout);
        auto compagno = c.compagno != 0 ? a.vuoto(c.compagno) : nullptr;
        int legati = 0;
        for (QWidget* w : c.sezione->IUCGest_Controls())
            if (auto* campo = dynamic_cast<ui::ControlloCampo*>(w);
                campo != nullptr && !campo->KalMacro().empty()) {
                EXPECT_TRUE(record->Campo(campo->KalMacro()) != nullptr ||
                            (compagno != nullptr && compagno->Campo(campo->KalMacro()) != nullptr))
                    << campo->KalMacro();
                ++legati;
            }
        EXPECT_GT(legati, 0);
        for (const auto& [lista, layout] : c.liste) {
            auto riga = a.vuoto(layout);
            for (const KalListView::Colonna& colonna : lista->Colonne()) {
                if (colonna.campo == "TRCDESMESE") continue;  // written by the list itself
                EXPECT_NE(riga->Campo(colonna.campo), nullptr) << colonna.campo;
            }
        }
    }
}

}  // namespace
}  // namespace kal::desk::editor
