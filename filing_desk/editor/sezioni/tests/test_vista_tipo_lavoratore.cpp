// The F4 list of the entertainment and sport worker types, by the kind its caller asks for.

#include <gtest/gtest.h>

#include <string>

#include "filing_desk/editor/sezioni/vista_tipo_lavoratore.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {
namespace {

// The list as "[heading] code code ...", the header first.
std::string comeTesto(const ui::VistaStatica& lista) {
    std::string t;
    for (const auto& r : lista.righe()) {
        if (r.genere == 0) t += "{" + r.codice + "|" + r.descrizione + "}";
        if (r.genere == 2) t += " [" + r.descrizione + "]";
        if (r.genere == 1) t += " " + r.codice;
    }
    return t;
}

TEST(VistaTipoLavoratore, GruppiPerGenere) {
    const std::pair<const char*, const char*> casi[] = {
        {"",
         "{Codice|Descrizione} [Lavoratori dello spettacolo] SC SY [Tersicorei e ballerini] SR SX"
         " [Interpreti] SI [Lavoratori sportivi] SE SP SF ST SZ"},
        {"1",
         "{Codice|Descrizione} [Lavoratori dello spettacolo] SC SY [Tersicorei e ballerini] SR SX"
         " [Interpreti] SI"},
        {"2", "{Codice|Descrizione} [Interpreti] SI [Lavoratori sportivi] SE SP SF ST SZ"},
        {"3", "{Codice|Descrizione}"},
    };
    for (const auto& [genere, atteso] : casi) {
        SCOPED_TRACE(genere);
        ui::VistaStatica lista;
        sbCaricaVistaTipoLavoratore(lista, genere);
        EXPECT_EQ(lista.titolo(), "Tipo lavoratore");
        EXPECT_EQ(comeTesto(lista), atteso);
    }
}

TEST(VistaTipoLavoratore, DescrizioniSuPiuRighe) {
    ui::VistaStatica lista;
    sbCaricaVistaTipoLavoratore(lista, "");
    std::string descrizione;
    ASSERT_TRUE(lista.CercaCodice("SR", descrizione));
    EXPECT_EQ(descrizione,
              "Tersicoreo/ballerino iscritto all'ex Enpals dopo il 31.12.1995 e privo\r\n"
              "di precedente anzianit\xE0 contributiva in altre forme pensionistiche\r\n"
              "obbligatorie (ex codice tabella aliquota Enpals \"R3\")");
    ASSERT_TRUE(lista.CercaCodice("SY", descrizione));
    EXPECT_EQ(descrizione,
              "Lavoratore dello spettacolo iscritto a forme pensionistiche obbligatorie\r\n"
              "al 31.12.1995 (ex codice tabella aliquota Enpals \"Y3\")");
    ASSERT_TRUE(lista.CercaCodice("SE", descrizione));
    EXPECT_EQ(descrizione, "Lavoratore sportivo in apprendistato di primo livello");
}

}  // namespace
}  // namespace kal::desk::editor
