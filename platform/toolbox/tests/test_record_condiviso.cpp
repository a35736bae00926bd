// The records of one layout share their fields' descriptions and empty forms: what one record
// does to its buffer or its fields never reaches another record of the layout.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace {

using namespace kal;
using pds::Campo;
using pds::TipoCampo;
using toolbox::AISRecord;

// A layout outside the catalogue: a text that overlays a number, a table of three slots and a
// field named twice.
constexpr Campo kCodice{"P_CODICE", 0, 4, TipoCampo::Testo, 0};
constexpr Campo kNumero{"P_NUMERO", 4, 4, TipoCampo::Long, 0};
constexpr Campo kNumeroTesto{"P_NUMERO_T", 4, 4, TipoCampo::Testo, 0, "P_NUMERO"};
constexpr Campo kSlot{"P_SLOT", 8, 2, TipoCampo::Testo, 0, "", 3, 2};
constexpr Campo kCampi[] = {kCodice, kNumero, kNumeroTesto, kSlot};
constexpr pds::Tracciato kProva{"prova", 16, kCampi, {}, 0, ""};
static_assert(pds::tracciatoValido(kProva));

TEST(RecordCondiviso, BufferNuovoESvuotatoDiUnTracciatoFuoriCatalogo) {
    AISRecord r(kProva);
    // A new record: the layout's empty form, the overlaid number still zero.
    std::string nuovo(16, '\0');
    pds::setTesto(nuovo.data(), kCodice, "");
    for (int k = 0; k < 3; ++k)
        pds::setTesto(nuovo.data(), kSlot, "", k);
    EXPECT_EQ(r.Buffer(), nuovo);
    EXPECT_EQ(r.NumeroCampi(), 4);
    // An emptied one blanks the overlaying text as well.
    std::string vuoto = nuovo;
    pds::setTesto(vuoto.data(), kNumeroTesto, "");
    r.Campo("P_CODICE")->ImpostaValore("AB");
    r.Svuota();
    EXPECT_EQ(r.Buffer(), vuoto);
    // A shorter image keeps the emptied form past its end.
    r.ImpostaBuffer(std::string(6, 'Z'));
    EXPECT_EQ(r.Buffer(), std::string(6, 'Z') + vuoto.substr(6));
}

TEST(RecordCondiviso, DueRecordDelloStessoTracciatoRestanoDistinti) {
    const int lunghezza = pds::mtele::tracciato.lunghezza;
    AISRecord a(pds::mtele::tracciato), b(pds::mtele::tracciato);
    const std::string nuovo = b.Buffer();
    b.Svuota();
    const std::string vuoto = b.Buffer();
    ASSERT_TRUE(a.Campo("MTCFDIP")->ImpostaValore("RSSMRA80A01H501U"));
    EXPECT_TRUE(b.Buffer() == vuoto);
    EXPECT_EQ(b.Campo("MTCFDIP")->Valore(), "");
    EXPECT_NE(a.Campo("MTCFDIP"), b.Campo("MTCFDIP"));

    // A field appended to one record changes neither the other's fields nor its empty form.
    ASSERT_TRUE(a.AggiungiCampo("EXTRA_TESTO", 0, lunghezza, 3, 3, 0));
    EXPECT_EQ(a.Lunghezza(), lunghezza + 3);
    EXPECT_EQ(a.Buffer().substr(static_cast<std::size_t>(lunghezza)), "   ");
    EXPECT_EQ(b.Campo("EXTRA_TESTO"), nullptr);
    b.ImpostaBuffer(std::string(static_cast<std::size_t>(lunghezza), 'Z'));
    b.Svuota();
    EXPECT_TRUE(b.Buffer() == vuoto);
    AISRecord c(pds::mtele::tracciato);
    EXPECT_TRUE(c.Buffer() == nuovo);
    EXPECT_EQ(c.NumeroCampi(), b.NumeroCampi());
    a.Svuota();
    EXPECT_TRUE(a.Buffer() == vuoto + "   ");
}

TEST(RecordCondiviso, CampiAggiuntiRaggiungibiliDopoAltreAggiunte) {
    AISRecord r(pds::lavmente::tracciato);
    const int primi = r.NumeroCampi();
    ASSERT_TRUE(r.AggiungiCampo("AGGIUNTO_0", 1, 512, 2, 4, 0));
    toolbox::RecordField* primo = r.Campo("aggiunto_0");
    ASSERT_NE(primo, nullptr);
    // Many appends later the first field is still the same object, at its own bytes.
    for (int i = 1; i < 200; ++i)
        ASSERT_TRUE(r.AggiungiCampo("AGGIUNTO_" + std::to_string(i), 1, 512 + 2 * i, 2, 4, 0));
    EXPECT_EQ(r.Campo("AGGIUNTO_0"), primo);
    EXPECT_EQ(r.Campo(primi), primo);
    EXPECT_EQ(r.Campo(primi + 199)->Nome(), "AGGIUNTO_199");
    EXPECT_EQ(r.Campo(primi + 200), nullptr);
    ASSERT_TRUE(primo->ImpostaIntero(1234));
    EXPECT_EQ(r.Campo("AGGIUNTO_1")->Intero(), 0);
    EXPECT_EQ(primo->Intero(), 1234);
    // A name of the layout or one appended already is refused.
    EXPECT_FALSE(r.AggiungiCampo("tmpmese", 1, 900, 2, 4, 0));
    EXPECT_FALSE(r.AggiungiCampo("AGGIUNTO_7", 1, 900, 2, 4, 0));
}

// An index found by name holds for every record of the same fields' number, and for no other.
TEST(RecordCondiviso, IndiceDelCampoValeSoloPerGliStessiCampi) {
    // Two layouts of the catalogue, as the catalogue holds them.
    const auto catalogo = pds::tracciati();
    ASSERT_GE(catalogo.size(), 2U);
    const pds::Tracciato& uno = *catalogo[0];
    AISRecord a(uno), b(uno);
    EXPECT_EQ(a.IdentitaCampi(), b.IdentitaCampi());
    const std::string nome(uno.campi.back().nome);
    const int indice = a.IndiceCampo(nome);
    ASSERT_GE(indice, 0);
    EXPECT_EQ(b.Campo(indice), b.Campo(nome));
    EXPECT_EQ(a.IndiceCampo("NESSUNO"), -1);
    // Another layout, and a layout outside the catalogue made twice: each record its own number.
    AISRecord l(*catalogo[1]), p(kProva), q(kProva);
    EXPECT_NE(l.IdentitaCampi(), a.IdentitaCampi());
    EXPECT_NE(p.IdentitaCampi(), q.IdentitaCampi());
    EXPECT_EQ(p.Campo(p.IndiceCampo("P_SLOT")), p.Campo("P_SLOT"));
    // A field appended: a number of the record's own, and the new field found by its index.
    const auto prima = b.IdentitaCampi();
    ASSERT_TRUE(b.AggiungiCampo("AGGIUNTO", 0, uno.lunghezza, 4, 4, 0));
    EXPECT_NE(b.IdentitaCampi(), prima);
    EXPECT_EQ(a.IdentitaCampi(), prima);
    EXPECT_EQ(b.IndiceCampo("aggiunto"), b.NumeroCampi() - 1);
    EXPECT_EQ(std::as_const(b).Campo(b.IndiceCampo("AGGIUNTO"))->Nome(), "AGGIUNTO");
    EXPECT_EQ(a.IndiceCampo("AGGIUNTO"), -1);
    // A record without a layout, its fields all appended.
    AISRecord r(8), s(8);
    EXPECT_NE(r.IdentitaCampi(), s.IdentitaCampi());
    ASSERT_TRUE(r.AggiungiCampo("X", 0, 0, 2, 2, 0));
    EXPECT_EQ(r.IndiceCampo("X"), 0);
    EXPECT_EQ(s.IndiceCampo("X"), -1);
}

TEST(RecordCondiviso, ImmagineDalProprioBufferLeggeIlRecordSvuotato) {
    AISRecord r(pds::lavmente::tracciato);
    AISRecord vuoto(pds::lavmente::tracciato);
    vuoto.Svuota();
    ASSERT_TRUE(r.Campo("TMPANNO")->ImpostaIntero(2024));
    // The record's own bytes as the image: they are read once the record is emptied, as before.
    r.ImpostaBuffer(r.Buffer());
    EXPECT_TRUE(r.Buffer() == vuoto.Buffer());
    // An image from another record is copied as it is.
    ASSERT_TRUE(r.Campo("TMPANNO")->ImpostaIntero(2024));
    AISRecord copia(pds::lavmente::tracciato);
    copia.ImpostaBuffer(r.Buffer());
    EXPECT_EQ(copia.Campo("TMPANNO")->Intero(), 2024);
    EXPECT_TRUE(copia.Buffer() == r.Buffer());
}

// Names match with the letters a-z and A-Z alike and every other byte as it is, wherever the byte
// falls in the name.
TEST(RecordCondiviso, NomiSenzaMaiuscoleOgniByte) {
    struct Caso {
        const char* base;
        std::size_t posto;
    };
    // Names shorter than a word, of a word and more, the byte at their ends and inside.
    for (const Caso caso :
         {Caso{"CAMPO_LUNGO_9", 0}, Caso{"CAMPO_LUNGO_9", 7}, Caso{"CAMPO_LUNGO_9", 8},
          Caso{"CAMPO_LUNGO_9", 12}, Caso{"X", 0}, Caso{"XY", 1}, Caso{"XYZ", 1}, Caso{"XYZ", 2},
          Caso{"ANNO", 3}, Caso{"MESE_7", 2}, Caso{"CAMPO_8X", 7},
          // Past the fourth word of the name.
          Caso{"PROGRESSIVO_CONTRIBUTI_SOSPESI_ANNO_PRECEDENTE", 31},
          Caso{"PROGRESSIVO_CONTRIBUTI_SOSPESI_ANNO_PRECEDENTE", 32},
          Caso{"PROGRESSIVO_CONTRIBUTI_SOSPESI_ANNO_PRECEDENTE", 45}}) {
        SCOPED_TRACE(std::string(caso.base) + " " + std::to_string(caso.posto));
        AISRecord r(0);
        auto nome = [&](int b) {
            std::string n = caso.base;
            n[caso.posto] = static_cast<char>(b);
            return n;
        };
        int aggiunti = 0;
        for (int b = 1; b < 256; ++b)
            aggiunti += r.AggiungiCampo(nome(b), 1, 2 * aggiunti, 2, 4, 0) ? 1 : 0;
        // Every byte gives a name of its own, but a lower-case letter and its capital.
        EXPECT_EQ(aggiunti, 255 - 26);
        for (int b = 1; b < 256; ++b) {
            const int maiuscola = b >= 'a' && b <= 'z' ? b - ('a' - 'A') : b;
            const toolbox::RecordField* campo = r.Campo(nome(b));
            ASSERT_NE(campo, nullptr) << b;
            EXPECT_EQ(campo->Nome(), nome(maiuscola)) << b;
        }
    }
}

// Every catalogued layout: its shared fields and empty forms are those of a record composed on its
// own from a copy of the layout under a name the catalogue does not hold.
TEST(RecordCondiviso, OgniTracciatoDelCatalogoComeComposto) {
    for (const pds::Tracciato* t : pds::tracciati()) {
        SCOPED_TRACE(std::string(t->nome));
        pds::Tracciato copia = *t;
        copia.nome = "copia fuori catalogo";
        AISRecord condiviso(*t), proprio(copia);
        EXPECT_TRUE(condiviso.Buffer() == proprio.Buffer());
        ASSERT_EQ(condiviso.NumeroCampi(), proprio.NumeroCampi());
        for (int i = 0; i < condiviso.NumeroCampi(); ++i) {
            const toolbox::RecordField* a = condiviso.Campo(i);
            const toolbox::RecordField* b = proprio.Campo(i);
            EXPECT_EQ(a->Nome(), b->Nome());
            EXPECT_EQ(a->Offset(), b->Offset());
            EXPECT_EQ(a->Tipo(), b->Tipo());
            EXPECT_EQ(condiviso.Campo(a->Nome()), a);
        }
        condiviso.ImpostaBuffer(std::string(static_cast<std::size_t>(t->lunghezza), 'Z'));
        condiviso.Svuota();
        proprio.Svuota();
        EXPECT_TRUE(condiviso.Buffer() == proprio.Buffer());
    }
}

// A copy of a catalogued layout (the one a library linked apart holds of the catalogue's
// constants) shares the catalogue's fields while it has the same name and fields. Changed in
// place, at the same addresses, it has fields of its own; made equal again, it shares them again.
TEST(RecordCondiviso, CopiaDelTracciatoCatalogatoSoloSeUguale) {
    const pds::Tracciato& mtele = pds::mtele::tracciato;
    const AISRecord catalogato(mtele);
    std::vector<Campo> campi(mtele.campi.begin(), mtele.campi.end());
    pds::Tracciato copia = mtele;
    copia.campi = campi;
    const AISRecord uguale(copia);
    EXPECT_EQ(uguale.IdentitaCampi(), catalogato.IdentitaCampi());
    EXPECT_TRUE(uguale.Buffer() == catalogato.Buffer());

    ASSERT_EQ(campi.front().nome, pds::mtele::MT_TIPO.nome);
    ASSERT_EQ(campi.front().tipo, TipoCampo::Testo);
    campi.front().tipo = TipoCampo::Intero;
    const AISRecord ritipato(copia);
    EXPECT_NE(ritipato.IdentitaCampi(), catalogato.IdentitaCampi());
    EXPECT_EQ(ritipato.Campo("MT_TIPO")->Tipo(),
              static_cast<int>(toolbox::TipoRecordField::Intero));
    EXPECT_EQ(ritipato.Campo("MT_TIPO")->Intero(), 0);

    campi.front() = pds::mtele::MT_TIPO;
    const AISRecord diNuovo(copia);
    EXPECT_EQ(diNuovo.IdentitaCampi(), catalogato.IdentitaCampi());
    EXPECT_EQ(diNuovo.Campo("MT_TIPO")->Tipo(), static_cast<int>(toolbox::TipoRecordField::Testo));
}

}  // namespace
