// The views of customers and suppliers: descriptor names by kind, the hidden columns and the
// record filter each filter setting installs (a fake view service that applies the filter to a
// few records), and the buffer handed back.

#include <gtest/gtest.h>

#include "archive_objects/base/filtro_vista.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// A master-data record of the view with its CTI flag, residence and VAT holder.
std::string recordAnagrafica(const char* cti, const char* residente, const char* tipo) {
    std::string r(pds::uniarc01::cfana::LUNGHEZZA_RECORD, ' ');
    r.replace(pds::uniarc01::cfana::CFANARIPORTOCTI.offset, 1, cti);
    r.replace(pds::uniarc01::cfana::CFANARESIDENTE.offset, 1, residente);
    r.replace(pds::uniarc01::cfana::CFANATIPOSOGG.offset, 1, tipo);
    return r;
}

TEST(FiltroVista, RisposteDelFiltroDeiRecord) {
    const std::string escluso = recordAnagrafica("S", "R", "T");
    const std::string inclusoTitolare = recordAnagrafica("N", "R", "T");
    const std::string inclusoNonTitolare = recordAnagrafica("N", "R", "N");
    const std::string estero = recordAnagrafica("N", "N", "N");
    struct Caso {
        const char* nome;
        int32_t tipo, cti, titolari;
        bool esteri;
        std::vector<int> attese;  // escluso, incluso titolare, incluso non titolare, estero
    };
    const Caso casi[] = {
        {"CTI 3: tutti", 8, 3, 0, false, {1, 1, 1, 1}},
        {"CTI 1: gli esclusi", 8, 1, 0, false, {1, 0, 0, 0}},
        {"CTI 2 e titolari", 8 + 128, 2, 1, false, {0, 1, 0, 0}},
        {"solo esteri", 16, 0, 0, true, {0, 0, 0, 1}},
        {"CTI 1 o esteri", 8 + 16, 1, 0, true, {1, 0, 0, 1}},
        {"titolari senza CTI", 128, 0, 1, false, {0, 0, 0, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        cReadRecordVista f;
        f.ImpostaRecordCFAna(true);
        f.ImpostaTipoFiltro(c.tipo);
        f.ImpostaFiltroCTI(c.cti);
        f.ImpostaFiltroTitolari(c.titolari);
        f.ImpostaCliForCodicePaeseEstero(c.esteri);
        std::vector<int> risposte;
        for (const auto* r : {&escluso, &inclusoTitolare, &inclusoNonTitolare, &estero})
            risposte.push_back(f.IRecordRead_OnRecordRead(*r));
        EXPECT_EQ(risposte, c.attese);
    }
    // Accounts: a foreign subject is one with a foreign country code.
    cReadRecordVista conti;
    conti.ImpostaTipoFiltro(16);
    conti.ImpostaCliForCodicePaeseEstero(true);
    std::string conto(pds::uniarc01::ape::LUNGHEZZA_RECORD, ' ');
    EXPECT_EQ(conti.IRecordRead_OnRecordRead(conto), 0);
    conto.replace(pds::uniarc01::ape::CFSTATOESTERO.offset, 3, "036");
    EXPECT_EQ(conti.IRecordRead_OnRecordRead(conto), 1);
}

struct VistaFinta {
    std::string nome, percorso;
    ImpostazioneVista impostazione;
    int esito = 0;
    std::string scelto;
};

TEST(VisteClientiFornitori, NomiColonneEBuffer) {
    testing::RadiceTemporanea radice;
    VistaFinta vista;
    impostaServizioVista([&](const std::string& nome, std::string& buffer, const std::string& p,
                             int, const ImpostazioneVista& i) {
        vista.nome = nome;
        vista.percorso = p;
        vista.impostazione = i;
        if (vista.esito == 0) buffer.replace(0, vista.scelto.size(), vista.scelto);
        return vista.esito;
    });
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(12);
    c.ImpostaTipoArchivio(1);
    EXPECT_EQ(c.GetPdsNameVista(2, true), "Unicfvv7.x");
    EXPECT_EQ(c.GetPdsNameVista(6), "");
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    EXPECT_EQ(c.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCliFor.GetPdsNameVista(6)");

    // No filter: none installed; a record chosen comes back as 8,192 characters.
    c.ImpostaFldCognome("ROSSI");
    vista.scelto = "CX";
    std::string scelto;
    EXPECT_EQ(c.Vista(0, true, &scelto), 0);
    EXPECT_EQ(vista.nome, "Unicfvv0");
    EXPECT_EQ(vista.percorso, radice.dati() + "/Cont/00012/Ape");
    EXPECT_FALSE(vista.impostazione.filtro);
    EXPECT_EQ(scelto.size(), 8192u);
    EXPECT_EQ(c.FldTipoRecord(), "C");
    EXPECT_EQ(c.Record()->Buffer()[1], 'X');
    // Nothing chosen: buffer and record as they were.
    vista.esito = 3;
    std::string mio = "mio";
    EXPECT_EQ(c.Vista(0, true, &mio), 3);
    EXPECT_EQ(mio, "mio");
    // A record chosen without synchronising the record.
    vista.esito = 0;
    vista.scelto = "FZ";
    mio.clear();
    EXPECT_EQ(c.Vista(1, false, &mio), 0);
    EXPECT_EQ(mio.substr(0, 2), "FZ");
    EXPECT_EQ(c.FldTipoRecord(), "C");

    // The foreign filter adds its column on kinds 0 and 1 only.
    c.ImpostaFiltroVistaCliForCodicePaeseEstero(true);
    c.ImpostaFiltroVistaCliForCTI(2);
    c.Vista(2);
    ASSERT_EQ(vista.impostazione.colonne.size(), 1u);
    EXPECT_EQ(vista.impostazione.colonne[0].nome, "CFRIPORTOCTI");
    EXPECT_EQ(vista.impostazione.colonne[0].offset, 291);
    c.Vista(1);
    ASSERT_EQ(vista.impostazione.colonne.size(), 2u);
    EXPECT_EQ(vista.impostazione.colonne[1].offset, 287);
    EXPECT_EQ(vista.impostazione.colonne[1].lunghezza, 4);

    cUniBusCFANA a;
    EXPECT_EQ(a.GetPdsNameVista(6), "unicfv16");
    EXPECT_EQ(a.GetPdsNameVista(2, true), "unicfv05.x");
    a.ImpostaFiltroVistaCliForCTI(2);
    a.ImpostaFiltroVistaCliForTitolariNonTitolari(1);
    a.Vista(3);
    EXPECT_EQ(vista.nome, "UNICFBV3");
    ASSERT_EQ(vista.impostazione.colonne.size(), 2u);
    EXPECT_EQ(vista.impostazione.colonne[1].offset, 621);
    ASSERT_TRUE(vista.impostazione.filtro);
    EXPECT_EQ(vista.impostazione.filtro(recordAnagrafica("N", "R", "T")), 1);
    EXPECT_EQ(vista.impostazione.filtro(recordAnagrafica("N", "R", "N")), 0);
    EXPECT_EQ(vista.impostazione.filtro(recordAnagrafica("S", "R", "T")), 0);
    impostaServizioVista({});
}

}  // namespace
}  // namespace kal::archivi
