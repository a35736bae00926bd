// The XML print: one section per element in document order, what its owner keeps out, the pages
// it begins, the separation step and its errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/motore_stampa_xml.hpp"
#include "testing/consegna_stampa_registrata.hpp"

namespace kal::ui {
namespace {

class Registro : public EventiStampaXml {
  public:
    void BeforeAggiungiSezione(SezioneStampaXml& s, bool& Cancel) override {
        prima.push_back(s.NomeElemento() + "/" + std::to_string(s.Livello()));
        Cancel = s.NomeElemento() == escludi;
        if (separaPrima == s.NomeElemento()) separate += motore->Separazione(true, true);
    }
    void AfterAggiungiSezione(SezioneStampaXml& s) override { dopo.push_back(s.NomeElemento()); }
    void OnAggiuntaPagina(const DocumentoStampa&, const DefinizionePagina&, int n) override {
        pagine.push_back(n);
    }
    void OnError(int codice, const std::string& testo) override {
        errori.push_back(std::to_string(codice) + " " + testo);
    }
    MotoreStampaXml* motore = nullptr;
    std::string escludi, separaPrima;
    int separate = 0;
    std::vector<std::string> prima, dopo, errori;
    std::vector<int> pagine;
};

std::string scrivi(const std::string& nome, const std::string& testo) {
    const auto p = std::filesystem::temp_directory_path() / nome;
    std::ofstream(p, std::ios::binary) << testo;
    return p.string();
}

TEST(MotoreStampaXml, SezioniInOrdineDelDocumentoEQuelleEscluse) {
    testing::ConsegnaStampaRegistrata consegna;
    MotoreStampaXml m;
    Registro r;
    r.motore = &m;
    r.escludi = "Radice";
    r.separaPrima = "Gruppo";
    m.Eventi(&r);
    m.TitoloStampa("Titolo");
    m.StampaTitolo(true);
    m.Separatore(":");
    std::string stampante;
    const std::string file = scrivi("kal_stampa_xml_ordine.xml",
                                    "<Radice><Gruppo><A>1</A><B/></Gruppo><C>due</C></Radice>");
    ASSERT_TRUE(m.Stampa(file, stampante));
    EXPECT_EQ(r.prima, (std::vector<std::string>{TAG_SPECIALE_TESTO_AGGIUNTO + std::string("/0"),
                                                 "Radice/0", "Gruppo/1", "A/2", "B/2", "C/1"}));
    EXPECT_EQ(r.dopo, (std::vector<std::string>{TAG_SPECIALE_TESTO_AGGIUNTO, "Gruppo", "A", "B",
                                                "C"}));
    EXPECT_EQ(testing::ConsegnaStampaRegistrata::righe(m.Documento()),
              (std::vector<std::string>{"Titolo", "Gruppo", "A: 1", "B", "C: due"}));
    // The separation before "Gruppo" follows the title: a blank line and a rule.
    EXPECT_EQ(r.separate, 1);
    ASSERT_EQ(m.Documento().pagine.size(), 1u);
    const auto& e = m.Documento().pagine.front().elementi;
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].tipo, TipoVoce::Linea);
    EXPECT_LT(e[2].x, e[3].x);  // deeper elements stand further in
    EXPECT_EQ(r.pagine, std::vector<int>{1});
    EXPECT_TRUE(r.errori.empty());
    ASSERT_EQ(consegna.destinazioni.size(), 1u);
    EXPECT_EQ(consegna.destinazioni.front().tipoUscita, USCITA_ANTEPRIMA);
}

TEST(MotoreStampaXml, PagineNuoveSeparazioneInCimaEErrori) {
    testing::ConsegnaStampaRegistrata consegna;
    MotoreStampaXml m;
    Registro r;
    r.motore = &m;
    r.separaPrima = "V";
    m.Eventi(&r);
    // Two hundred lines do not fit on one A4 page: the first section of the next page gets no
    // separation above it, so every page still begins with a line of text.
    std::string testo = "<R>";
    for (int i = 0; i < 200; ++i) testo += "<V>" + std::to_string(i) + "</V>";
    testo += "</R>";
    std::string stampante;
    ASSERT_TRUE(m.Stampa(scrivi("kal_stampa_xml_pagine.xml", testo), stampante));
    ASSERT_GE(r.pagine.size(), 2u);
    for (std::size_t i = 0; i < r.pagine.size(); ++i) EXPECT_EQ(r.pagine[i], int(i) + 1);
    EXPECT_EQ(m.Documento().pagine.size(), r.pagine.size());
    for (const PaginaDocumento& p : m.Documento().pagine) {
        ASSERT_FALSE(p.elementi.empty());
        EXPECT_EQ(p.elementi.front().tipo, TipoVoce::Testo);
        for (const ElementoPagina& e : p.elementi)
            EXPECT_LE(e.y + e.altezza,
                      m.Documento().pagina.altezza - m.Documento().pagina.inferiore);
    }

    r.errori.clear();
    EXPECT_FALSE(m.Stampa(scrivi("kal_stampa_xml_rotto.xml", "<R><V></R>"), stampante));
    ASSERT_EQ(r.errori.size(), 1u);
    EXPECT_EQ(r.errori.front().rfind("1 ", 0), 0u);

    r.errori.clear();
    consegna.riesce = false;
    EXPECT_FALSE(m.Stampa(scrivi("kal_stampa_xml_uno.xml", "<R><V>1</V></R>"), stampante));
    ASSERT_EQ(r.errori.size(), 1u);
    EXPECT_EQ(r.errori.front().rfind("2 ", 0), 0u);
}

}  // namespace
}  // namespace kal::ui
