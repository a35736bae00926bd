#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/xml/motore_esportazione_xml.hpp"
#include "platform/xml/validazione_schema.hpp"
#include "supporto_test_xml.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/sorgenti_prova.hpp"

namespace kal::xml {
namespace {

using testing::origineSorgenti;

// One worker's declaration written through the shipped map, with the pay record's days or hours
// contributed as the monthly computation stores them; the other leaves get the texts the element
// handler would give them.
struct Dichiarazione {
    std::string testo;
    std::string errori;
};
Dichiarazione scriviDichiarazione(const char* qualifica2, int giorni, const char* oreCentesimi) {
    static const std::map<std::string, std::string> testi = {
        {"CFPersonaMittente", "RSSMRA80A01H501U"},
        {"RagSocMittente", "STUDIO PROVA"},
        {"CFMittente", "01234567897"},
        {"CFSoftwarehouse", "01234567897"},
        {"SedeINPS", "7000"},
        {"AnnoMeseDenuncia", "2024-03"},
        {"CFAzienda", "01234567897"},
        {"RagSocAzienda", "AZIENDA PROVA"},
        {"Matricola", "1234567890"},
        {"Composizione", "00"},
        {"CFLavoratore", "RSSMRA80A01H501U"},
        {"Cognome", "ROSSI"},
        {"Nome", "MARIO"},
        {"Qualifica1", "1"},
        {"Qualifica3", "D"},
        {"TipoContribuzione", "00"},
        {"CodiceComune", "H501"},
        {"CodiceContratto", "011"},
        {"TipoLavoratore", "0"},
        {"Imponibile", "1734"},
        {"Contributo", "159"},
        {"GiorniRetribuiti", "26"},
        {"NumDenIndiv", "1"},
        {"TotaleADebito", "159"},
        {"TotaleACredito", "0"},
        {"ForzaAziendale", "1"},
        {"TrattQuotaLav", "N"},
        {"NumLavoratori", "1"},
    };
    static const std::set<std::string> contenitori = {
        "DatiMittente",    "Azienda",           "PosContributiva",        "DenunciaIndividuale",
        "DatiRetributivi", "DenunciaAziendale", "DatiQuadraturaRetrContr"};
    struct Gestore : test::AscoltatoreRegistrato {
        std::string qualifica2;
        void BeforeExportSezione(SezioneEsportazione& s, bool& annulla) override {
            if (s.Nome() == "Qualifica2")
                s.ImpostaValore(qualifica2);
            else if (const auto it = testi.find(s.Nome()); it != testi.end())
                s.ImpostaValore(it->second);
            else if (s.Contenitore())
                annulla = !contenitori.count(s.Nome());
        }
    } gestore;
    gestore.qualifica2 = qualifica2;

    Dichiarazione d;
    MotoreEsportazioneXml m;
    m.ImpostaAscoltatore(&gestore);
    bool ok = false;
    m.CaricaMappa((origineSorgenti() / "data/lav/base/uniemens.xml").string(), ok);
    if (!ok) return {"", "mappa non caricata"};
    testing::RadiceTemporanea radice;
    std::string uscita = radice.cartella() + "/uniemens.xml";
    if (!m.ApriDocumento(uscita)) return {"", "documento non aperto"};
    m.RecordMappa(8)->Campo("CED_TIPO_MITTENTE")->ImpostaIntero(2);
    toolbox::AISRecord* paga = m.RecordMappa(5);
    paga->Campo("TRRGIOCON")->ImpostaIntero(giorni);
    paga->Campo("TRRORECON")->ImpostaValore(oreCentesimi);
    for (const auto& [sezione, modo] : {std::pair{"DatiMittente", 5}, std::pair{"Azienda", 1},
                                        std::pair{"PosContributiva", 1},
                                        std::pair{"Composizione", 0},
                                        std::pair{"DenunciaIndividuale", 5},
                                        std::pair{"DenunciaAziendale", 5}}) {
        m.EsportaSezione(sezione, modo, ok);
        if (!ok) return {"", std::string("sezione non esportata: ") + sezione};
    }
    if (!m.SalvaDocumento()) return {"", "documento non salvato"};
    d.testo = test::leggiFile(uscita);
    const EsitoValidazione e = ValidaFileConSchema(
        uscita, (origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd").string());
    if (!e.schemaCaricato) d.errori = "schema non caricato";
    for (const auto& x : e.errori)
        d.errori += std::to_string(x.linea) + ": " + x.messaggio + "\n";
    return d;
}

// A full-time worker declares the days contributed, a part-time one the hours in whole
// hundredths (86.67 hours are "8667"): what the pay record holds reaches the file as INPS's
// schema wants it.
TEST(MappaUniemens, GiorniEOreContribuitiDalRecordDellaPaga) {
    struct Caso {
        const char* nome;
        const char* qualifica2;
        int giorni;
        const char* ore;
        const char* atteso;
        const char* assente;
    } casi[] = {
        {"full-time, 26 days", "F", 26, "", "<GiorniContribuiti>26</GiorniContribuiti>",
         "<OreContribuite>"},
        {"part-time at 50%, 86.67 hours", "P", 0, "8667", "<OreContribuite>8667</OreContribuite>",
         "<GiorniContribuiti>"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Dichiarazione d = scriviDichiarazione(c.qualifica2, c.giorni, c.ore);
        EXPECT_EQ(d.errori, "") << d.testo;
        EXPECT_NE(d.testo.find(c.atteso), std::string::npos) << d.testo;
        EXPECT_EQ(d.testo.find(c.assente), std::string::npos) << d.testo;
    }
}

}  // namespace
}  // namespace kal::xml
