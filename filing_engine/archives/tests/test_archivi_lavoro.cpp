// The work archives a company's run makes in the work folder: one this process made is emptied
// for the next company, in the same file; one of another form, or one the process did not make
// (a run cut short may have left it half built), is deleted and built anew, without counting as
// a failure of the storage.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace lt = pds::lav_tmp;
using prova::tutti;

ino_t inode(const std::string& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The work archive "prova" of `percorso` made ready in the form `f`, built when it cannot be
// emptied.
int preparaProva(const std::string& percorso, const FormaArchivio& f) {
    return fnPreparaArchivioTemp("prova", f, [&] {
        return isam::ais_build(percorso.c_str(), f.lunghezzaRecord, 0, f.chiavi.data(),
                               static_cast<int>(f.chiavi.size()), 'C');
    });
}

// Workers warned about in lists H, K and L: three values of the key's first part.
void riempiListe() {
    const DatiLavoratoreLista lavoratori[] = {
        {1, "W1              ", "ROSSI                    ", "MARIO                    "},
        {2, "W2              ", "BIANCHI                  ", "ANNA                     "},
        {3, "W3              ", "VERDI                    ", "LUCA                     "},
    };
    for (const DatiLavoratoreLista& l : lavoratori)
        for (char lista : {'H', 'K', 'L'})
            ASSERT_EQ(fnScriviLavTmp(&l, lista), 0);
}

TEST(ArchiviLavoro, ListaSvuotataNelloStessoFile) {
    testing::RadiceTemporanea radice;
    const std::string lista = radice.home() + "/lav_tmp";
    ASSERT_EQ(fnCreaArchivioLavTmp(), 0);
    riempiListe();
    ASSERT_EQ(tutti(lista).size(), 9u);
    const ino_t file = inode(lista + ".dat");
    ASSERT_NE(file, 0u);

    // The next company's list: the same file, none of the previous company's workers.
    ASSERT_EQ(fnCreaArchivioLavTmp(), 0);
    EXPECT_EQ(inode(lista + ".dat"), file);
    EXPECT_TRUE(tutti(lista).empty());
    const DatiLavoratoreLista neri{7, "W7              ", "NERI                     ",
                                   "PAOLA                    "};
    ASSERT_EQ(fnScriviLavTmp(&neri, 'K'), 0);
    const auto record = tutti(lista);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(pds::intero(record[0].data(), lt::LT_NUMERO), 7);

    // The end of a company's use: emptied, still there.
    sbSvuotaArchivioTemp("lav_tmp");
    EXPECT_EQ(inode(lista + ".dat"), file);
    EXPECT_TRUE(tutti(lista).empty());
}

TEST(ArchiviLavoro, FormaDiversaCostruitaDiNuovo) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/prova";
    auto prepara = [&](const FormaArchivio& f) { return preparaProva(percorso, f); };
    // A record in the archive as it stands, of its own length.
    auto aggiungiRecord = [&] {
        const std::optional<FormaArchivio> f = fnFormaArchivio(percorso);
        ASSERT_TRUE(f.has_value());
        ASSERT_EQ(prova::aggiungi(percorso,
                                  std::string(static_cast<std::size_t>(f->lunghezzaRecord), 'A')),
                  0);
    };
    const FormaArchivio lista{lt::tracciato.lunghezza, pds::descrizioniChiavi(lt::tracciato)};
    ASSERT_EQ(prepara(lista), 0);
    FormaArchivio piuLunga = lista;
    piuLunga.lunghezzaRecord = 256;
    FormaArchivio conDuplicati = lista;
    conDuplicati.chiavi[0].flag = isam::CHIAVE_DUPLICATI;
    FormaArchivio unaChiave = lista;
    unaChiave.chiavi.pop_back();
    FormaArchivio altraParte = lista;
    altraParte.chiavi[1].parti[1].lunghezza = 8;
    const FormaArchivio* const forme[] = {&piuLunga, &conDuplicati, &unaChiave, &altraParte,
                                          &lista};
    for (const FormaArchivio* f : forme) {
        aggiungiRecord();
        ASSERT_EQ(prepara(*f), 0);
        const std::optional<FormaArchivio> fatta = fnFormaArchivio(percorso);
        ASSERT_TRUE(fatta.has_value());
        EXPECT_EQ(fatta->lunghezzaRecord, f->lunghezzaRecord);
        ASSERT_EQ(fatta->chiavi.size(), f->chiavi.size());
        for (std::size_t k = 0; k < f->chiavi.size(); ++k)
            EXPECT_EQ(std::memcmp(&fatta->chiavi[k], &f->chiavi[k], sizeof f->chiavi[k]), 0) << k;
        EXPECT_TRUE(tutti(percorso).empty());
    }
    // The same form again: emptied in its file.
    aggiungiRecord();
    const ino_t prima = inode(percorso + ".dat");
    ASSERT_EQ(prepara(lista), 0);
    EXPECT_EQ(inode(percorso + ".dat"), prima);
    EXPECT_TRUE(tutti(percorso).empty());
}

// A work archive that already stands empty is taken as it is, in its file, only while it is of
// the form asked for; the codes' list of a payslip that posted nothing is the next payslip's
// empty list, and one that posted codes is emptied for it.
TEST(ArchiviLavoro, VuotoPresoComeStaSeDellaForma) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/prova";
    auto prepara = [&](const FormaArchivio& f) { return preparaProva(percorso, f); };
    const FormaArchivio lista{lt::tracciato.lunghezza, pds::descrizioniChiavi(lt::tracciato)};
    ASSERT_EQ(prepara(lista), 0);
    const ino_t prima = inode(percorso + ".dat");
    ASSERT_EQ(prepara(lista), 0);
    EXPECT_EQ(inode(percorso + ".dat"), prima);
    EXPECT_TRUE(tutti(percorso).empty());
    FormaArchivio piuLunga = lista;
    piuLunga.lunghezzaRecord = 256;
    ASSERT_EQ(prepara(piuLunga), 0);
    EXPECT_EQ(fnFormaArchivio(percorso)->lunghezzaRecord, 256);

    ASSERT_GE(fnCreaArchivioCodiciPostati(), 0);
    EXPECT_EQ(fnRegistraCodicePostato("F111"), 0);
    EXPECT_NE(fnRegistraCodicePostato("F111"), 0);
    ASSERT_GE(fnCreaArchivioCodiciPostati(), 0);
    ASSERT_GE(fnCreaArchivioCodiciPostati(), 0);
    EXPECT_EQ(fnRegistraCodicePostato("F111"), 0) << "the list of the earlier payslip is emptied";
    EXPECT_NE(fnRegistraCodicePostato("F111"), 0);
    sbCancellaArchivioCodiciPostati();
}

TEST(ArchiviLavoro, ArchivioNonFattoDalProcessoCostruitoSenzaGuasti) {
    testing::RadiceTemporanea radice;
    const std::string lista = radice.home() + "/lav_tmp";
    // What a build cut short leaves: a sidecar without its description, a data file that is no
    // archive.
    std::ofstream(lista + ".idx");
    std::ofstream(lista + ".dat") << "non un archivio";
    const long guasti = isam::guastiArchivi();
    ASSERT_EQ(fnCreaArchivioLavTmp(), 0);
    EXPECT_EQ(isam::guastiArchivi(), guasti);
    EXPECT_TRUE(tutti(lista).empty());
    EXPECT_EQ(fnFormaArchivio(lista)->lunghezzaRecord, lt::tracciato.lunghezza);
}

}  // namespace
}  // namespace kal::filing
