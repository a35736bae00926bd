// The archive environment: the path table, archive names, layouts of "UniArc01", the texts of the
// record manager's errors, the bounds of filters and the installed modules.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/base/uni_env.hpp"
#include "platform/isam/errori.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// The rows show which parts of a path depend on the arguments. Identifier 29 with company 12 gives
// "/Cont/00012/CNTSCA" for the data, the company padded to five digits, but "/Cont/Idx/CNTSCA" for
// the index, with no company folder.
TEST(AmbienteArchivi, PercorsiDegliArchiviPerIdentificativo) {
    testing::RadiceTemporanea radice;
    cUniEnv01 env;
    const std::string d = radice.dati();
    struct Caso {
        int id;
        bool idx;
        int azienda;
        int anno;
        bool backup;
        std::string atteso;
    };
    // Fields follow the argument order of GetPathArchivio, then the expected path. The year is
    // joined to the name of identifier 38 as it stands, so -1 yields "ArcDoc-1" instead of being
    // dropped, while its index path leaves the year out. Identifier 20 ignores both company 12 and
    // year 2024.
    const Caso casi[] = {
        {8, false, 12, -1, false, d + "/Cont/Base/Civa"},
        {8, true, 12, -1, false, d + "/Cont/Base/Idx/Civa"},
        {39, false, -1, -1, false, d + "/Cont/Base/CivaAn"},
        {29, false, 12, -1, false, d + "/Cont/00012/CNTSCA"},
        {29, true, 12, -1, false, d + "/Cont/Idx/CNTSCA"},
        {5, false, 12, -1, false, d + "/Cont/00012/Ape"},
        {6, true, 12, -1, false, d + "/Cont/Idx/Ape"},
        {23, false, 3, -1, true, d + "/Cont/00003/CFAna_Bck"},
        {38, false, -1, 2024, false, d + "/Base/ArcDoc2024"},
        {38, false, -1, -1, false, d + "/Base/ArcDoc-1"},
        {38, true, -1, 2024, false, d + "/Base/Idx/ArcDoc"},
        {20, false, 12, 2024, false, d + "/Base/PrgFat"},
        {28, true, 12, -1, false, d + "/Cont/Base/Idx/XmlFIL"},
        {13, true, -1, -1, false, d + "/Base/Idx/banche"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(env.GetPathArchivio(c.id, c.idx, c.azienda, c.anno, c.backup), c.atteso);
    }
    // A company or year of -1 is a legal argument: the whole table must pass without leaving an
    // entry in the collector.
    EXPECT_EQ(env.Error()->ErrorCount(), 0);
    EXPECT_EQ(env.GetPathFolderAzienda(54, 12), d + "/Cont/00012");
    EXPECT_EQ(env.GetFolderArchivio(4), d + "/Cont");
    EXPECT_EQ(env.GetFolderArchivio(2), d + "/Adv");
    EXPECT_EQ(env.GetFolderArchivio(16), d + "/Mag");
    // An identifier without a folder gives empty text. This comes after the error count was
    // checked, so the test does not settle whether an entry is left.
    EXPECT_EQ(env.GetFolderArchivio(3), "");
}

TEST(AmbienteArchivi, UnIdentificativoSenzaNomeDaTestoVuotoESiRegistra) {
    testing::RadiceTemporanea radice;
    cUniEnv01 env;
    // Having a folder does not imply having a name: 4 and 16 resolve to "/Cont" and "/Mag" in the
    // test above, yet they have no archive name and therefore no path.
    for (int id : {4, 14, 16, 26, 31, 32, 40, -1}) {
        SCOPED_TRACE(id);
        // The collector accumulates, so it is emptied for each identifier; otherwise the count of
        // 1 and the entry at index 0 would belong to an earlier round.
        env.Error()->Clear();
        EXPECT_EQ(env.GetNomeArchivio(id), "");
        ASSERT_EQ(env.Error()->ErrorCount(), 1);
        const auto& v = env.Error()->Voci()[0];
        EXPECT_EQ(v.membro, "KalArchiveObjects.cUniEnv01.NomeArchivio(" + std::to_string(id) + ")");
        EXPECT_EQ(v.codice, ERR_ARCHIVIO_SENZA_NOME);
        EXPECT_EQ(env.GetPathArchivio(id), "");
    }
    EXPECT_EQ(env.GetNomeArchivio(20), "PrgFat");
    EXPECT_EQ(env.GetNomeArchivio(21, true), "PrgFat_Bck");
}

TEST(AmbienteArchivi, UnTracciatoAssenteNonDaRecordESiRegistra) {
    testing::RadiceTemporanea radice;
    cUniEnv01 env;
    EXPECT_EQ(env.LoadRecord(777), nullptr);
    ASSERT_EQ(env.Error()->ErrorCount(), 1);
    EXPECT_EQ(env.Error()->Voci()[0].membro, "KalArchiveObjects.cUniEnv01.LoadRecord(777)");
    // Two codes are accepted for a missing layout: the test fixes that the failure is recorded
    // under LoadRecord(777), not which of the two causes is named.
    const uint32_t codice = env.Error()->Voci()[0].codice;
    EXPECT_TRUE(codice == ERR_LAYOUT || codice == ERR_DESCRITTORE);
}

TEST(AmbienteArchivi, TestiDegliErroriDellArchivio) {
    testing::RadiceTemporanea radice;
    {
        // The inner block destroys the stream, which flushes and closes the list before the
        // environment reads it. The lines mix numbers with and without angle brackets, and texts
        // with and without a final full stop.
        std::ofstream f(radice.programmi() + "/etc/errori.lst");
        f << "<130>Record non trovato.\n<140>Chiave duplicata\n141 Record bloccato.\n0 fine\n"
             "<150>Oltre la fine.\n";
    }
    cUniEnv01 env;
    // By default the final full stop is cut from the text; passing true keeps it. Text 140 has
    // none and comes back unchanged.
    EXPECT_EQ(env.GetDescriptionIsamError(130), "Record non trovato");
    EXPECT_EQ(env.GetDescriptionIsamError(130, true), "Record non trovato.");
    EXPECT_EQ(env.GetDescriptionIsamError(140), "Chiave duplicata");
    EXPECT_EQ(env.GetDescriptionIsamError(141), "Record bloccato");
    // The list ends at the line numbered 0.
    EXPECT_EQ(env.GetDescriptionIsamError(150), " ");
    // An unknown number yields a single blank, not empty text, so a caller testing for empty()
    // would not notice it.
    EXPECT_EQ(env.GetDescriptionIsamError(999), " ");
}

TEST(AmbienteArchivi, LimitiDeiFiltri) {
    EXPECT_EQ(cUniEnv01::MAX_STRING(), std::string(60, 'z'));
    EXPECT_EQ(cUniEnv01::MAX_STRING(3), "zzz");
    EXPECT_EQ(cUniEnv01::MAX_LONG, 2147483647);
    EXPECT_EQ(cUniEnv01::MAX_INT, 32767);
    toolbox::AISRecord r(8);
    ASSERT_TRUE(r.AggiungiCampo("CORTO", 1, 0, 2, 5, 0));
    ASSERT_TRUE(r.AggiungiCampo("LUNGO", 2, 2, 4, 10, 0));
    // The same bound goes into a short and a long field. It must be capped at 32767 for CORTO:
    // plain narrowing of 2147483647 to 16 bits would give -1, an upper bound below every positive
    // code.
    cUniEnv01::SetCampoChiaveLong(*r.Campo("CORTO"), cUniEnv01::MAX_LONG);
    cUniEnv01::SetCampoChiaveLong(*r.Campo("LUNGO"), cUniEnv01::MAX_LONG);
    EXPECT_EQ(r.Campo("CORTO")->Intero(), 32767);
    EXPECT_EQ(r.Campo("LUNGO")->Intero(), 2147483647);
}

TEST(AmbienteArchivi, ModuliInstallatiEReleaseDeiMenu) {
    testing::RadiceTemporanea radice;
    std::filesystem::create_directories(radice.programmi() + "/Bin");
    std::ofstream(radice.programmi() + "/Bin/contabilita.cmp") << "x";
    std::ofstream(radice.programmi() + "/etc/contabilita.mnu") << "[menu]\nrelease=02.30.10\n";
    std::ofstream(radice.programmi() + "/etc/fatturazione.mnu") << "[menu]\nnome=fatt\n";
    cUniEnv01 env;
    EXPECT_TRUE(env.IsModuloAbilitato(-2));
    EXPECT_FALSE(env.IsModuloAbilitato(64));
    std::string messaggio;
    // The installed release is 02.30.10. An older or equal requirement gives 0; 02.31.00 with a
    // last argument of 1 gives 1 and fills the message.
    EXPECT_EQ(env.ControllaVersione(-2, "02.28.90", messaggio), 0);
    EXPECT_EQ(env.ControllaVersione(-2, "02.30.10", messaggio), 0);
    EXPECT_EQ(env.ControllaVersione(-2, "02.31.00", messaggio, 1), 1);
    EXPECT_FALSE(messaggio.empty());
    // A release that is too old is told through the result and the message alone. A menu that
    // cannot be used is different: it returns -1 and leaves an entry in the collector.
    EXPECT_EQ(env.Error()->ErrorCount(), 0);
    EXPECT_EQ(env.ControllaVersione(64, "02.17.60", messaggio), -1);
    ASSERT_EQ(env.Error()->ErrorCount(), 1);
    EXPECT_EQ(env.Error()->Voci()[0].descrizione, "Menu non valido o corrotto.");
}

TEST(Convertitore, CasingDelleDescrizioni) {
    EXPECT_EQ(maiuscolo("Società"), "SOCIETÀ");
    EXPECT_EQ(minuscolo("SOCIETÀ"), "società");
    // When both flags are set the lower-case one wins; upper case applies once the first flag is
    // false.
    EXPECT_EQ(conCasing("Cliente", true, true), "cliente");
    EXPECT_EQ(conCasing("Cliente", false, true), "CLIENTE");
}

}  // namespace
}  // namespace kal::archivi
