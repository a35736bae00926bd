#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "filing_engine/driver/esportazioni.hpp"
#include "filing_engine/driver/tabella_esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace md = pds::mapdm;

// Every name the library exports, as its callers bind them.
const std::set<std::string> nomiEsportati = {
    "fnGiorniNelMeseW32",
    "fnCercaUltimoW32",
    "fnEsisteEmensW32",
    "fnSezioneUniEmens_FileQuadraturaLavCreaExtW32",
    "sbSezioneUniEmens_FileQuadraturaLavCancellaW32",
    "fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32",
    "fnSezioneUniEmens_FileQuadraturaLavTotaliW32",
    "fnLeggiPosizioneINPS_ConAccentramentoW32",
    "fnSezioneUniEmens_CancellaFileRilSalW32",
    "sbQuadratura_CalcolaDifferenzaDebitoCreditoW32",
    "sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10W32",
    "fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32",
    "fnGetNomeGiornoW32",
    "fnRiportoDatiMesePrecedenteW32",
    "fnSezioneUniEmens_CancellaFileTeleCigW32",
    "fnVerificaLungSettimanaW32",
    "fnLeggiCodiceCalendarioW32",
    "ExEnpals_fnFileQuadraturaScriviW32",
    "ExEnpals_sbMatricolaEnpalsW32",
    "ExEnpals_sbAggiornaCancellaDettagliModelloW32",
    "fnTipoLavoratoreSportSpettacoloW32",
    "fnSezioneUniEmens_RicavaCodiceDipPAGW32",
    "fnEsoneroBiennaleTriennale_CodQualAgricolturaW32",
    "fnDettaglioNumLav_ForzaAziendale_ElaboraW32",
    "fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32",
    "fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32",
    "sbValorizzaRetribuzioneTeoricaW32",
    "fnArchiviUniemens_CancellazioneW32",
    "ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32",
    "fnNuovaEsposizioneANF_DaLuglio2020_W32",
    "fnIsCodiceDM_NoMappatura_SiQuadratura_W32",
    "fnDecontribuzioneSud_EsisteRegistrazioneW32",
    "PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32",
    "ExDmag_fnDettaglio_OtdOti_ElaboraW32",
    "UniemensCig_fnMergeSettimaneW32",
    "UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32",
    "fnIsCodiceANF_DL79W32",
    "fnIsCodiceIncentivoInfoAggW32",
    "PAG_fnTestCigMassimaleUnico2022_W32",
    "fnIsCodiceRiduzioneAliquotaIVSDipendenteW32",
    "fnIsCodicefnIsCodiceBonusArt31_DL50_2022W32",
    "fnIsCodiceRecupero_CIG_CIGS_ApprendistiW32",
    "PAG_fnLeggiPosizioneINPS_BustaW32",
    "PAG_fnCodificaTipoRapportoPT_FTW32",
    "PAG_fnCodificaTipoRapportoInd_DetW32",
    "PAG_fnBustePagaStessaDenunciaUniemensW32",
    "QuadraturaAziCau_fnFileTempCreaW32",
    "QuadraturaAziCau_sbFileTempCancellaW32",
    "QuadraturaAziCau_fnFileTempScriviW32",
    "QuadraturaAziCau_fnElaboraTotaliW32",
    "fnCalcoloMensilizzazioneW32",
    "fnVerificaEsoneroContributiW32",
    "fnSezioneUniEmens_FileQuadraturaLavCreaW32",
    "fnSezioneUniEmens_AggiornaFileRilSalW32",
    "sbSezioneUniEmens_DescrizioneMappatura",
    "fnProgressivoSettimanaW32",
    "sbAddressToStringW32",
    "sbStringToAddressW32",
    "PAG_fnImpostaSostitutivaTFR_DefinitivoW32",
    "fnCheckBustaNelMeseW32",
    "fnDecontribuzioneSud_TeleRil_FiltraW32",
    "fnIsCodiceInformazioniAggiuntivePerQuadraturaW32",
    "fnLeggiPosINPS_DaModuloEMatricolaW32",
    "fnADE_AdeguaArchivioCedW32",
    "sbAzzeramentoMensilizzazioneW32",
    "fnAdeguaArchivioTele_RVW32",
    "fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32",
    "fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32",
    "sbQuadratura_RicalcoloW32",
    "sbStampaQuadraturaAziW32",
    "sbStampaQuadraturaDipW32",
    "sbStampaQuadraturaAziCauW32",
    "sbStampaDm10Virtuale",
    "sbStampaDettaglioVersamentoCF03W32",
    "ExEnpals_sbStampaQuadraturaW32",
    "sbStampaDmagVirtualeW32",
    "sbStampaEsoneroLegge190_2014W32",
    "sbStampaArretratiR668W32",
    "sbStampaArretratiRiduzioneEdiliziaL207W32",
};

TEST(TabellaEsportazioni, ElencaTuttiI79NomiUnaVolta) {
    ASSERT_EQ(nomiEsportati.size(), 79u);
    std::multiset<std::string> elencati;
    for (const Esportazione& e : esportazioniCostruite()) {
        elencati.emplace(e.nome);
        EXPECT_NE(e.routine, nullptr) << e.nome;
        EXPECT_EQ(trovaEsportazione(e.nome), e.routine) << e.nome;
    }
    for (const EsportazioneInAttesa& e : esportazioniInAttesa()) {
        elencati.emplace(e.nome);
        EXPECT_FALSE(e.modulo.empty()) << e.nome;
        EXPECT_EQ(trovaEsportazione(e.nome), nullptr) << e.nome << " waits for its body";
    }
    EXPECT_EQ(std::set<std::string>(elencati.begin(), elencati.end()), nomiEsportati);
    EXPECT_EQ(elencati.size(), 79u) << "a name is listed twice";
    EXPECT_EQ(trovaEsportazione("fnNonEsportata"), nullptr);
}

TEST(TabellaEsportazioni, LaLibreriaEsportaSoloINomiCostruiti) {
    void* libreria = dlopen(KAL_LIBRERIA_FILING_ENGINE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(libreria, nullptr) << dlerror();
    for (const Esportazione& e : esportazioniCostruite())
        EXPECT_NE(dlsym(libreria, std::string(e.nome).c_str()), nullptr) << e.nome;
    for (const EsportazioneInAttesa& e : esportazioniInAttesa())
        EXPECT_EQ(dlsym(libreria, std::string(e.nome).c_str()), nullptr)
            << e.nome << " must not be callable before its body exists";
    // One routine under two names.
    EXPECT_EQ(dlsym(libreria, "sbAddressToStringW32"), dlsym(libreria, "sbStringToAddressW32"));
    // Internal routines stay hidden.
    EXPECT_EQ(dlsym(libreria, "_ZN3kal6filing18fnScriviRigaReportEiPKci"), nullptr);
    dlclose(libreria);
}

TEST(CopiaIndirizzo, CopiaEsattamenteLaLunghezza) {
    EXPECT_EQ(trovaEsportazione("sbAddressToStringW32"), trovaEsportazione("sbStringToAddressW32"));
    const std::string origine = "abcdefghij";
    for (int lunghezza : {0, 1, 4, 5, 7, 10}) {
        std::string destinazione(12, '#');
        sbAddressToStringW32(origine.data(), destinazione.data(), lunghezza);
        EXPECT_EQ(destinazione, origine.substr(0, lunghezza) + std::string(12 - lunghezza, '#'))
            << "length " << lunghezza;
    }
}

TEST(DescrizioneMappatura, CopiaDallaDescrizioneEntroIlRecord) {
    kal::testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/lav/base");
    // The mapping table: 1,024-byte records keyed by 'A' and the 2-byte mapping number.
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 2;
    chiave.parti[0] = pds::parteChiave(md::MD_TIPO);
    chiave.parti[1] = pds::parteChiave(md::MD_NUMERO);
    ASSERT_EQ(isam::ais_build("/usr/lav/base/mapdm", 1024, 0, &chiave, 1, 0), 0);
    // The description fills the record after the key.
    const std::size_t descrizione = md::MD_NUMERO.fine();
    std::string record(1024, 'd');
    pds::setTesto(record.data(), md::MD_TIPO, "A");
    pds::setIntero(record.data(), md::MD_NUMERO, 7);
    record.replace(descrizione, 11, "DESCRIZIONE");
    const int fd = isam::isamoo("/usr/lav/base/mapdm", 'u', 'm');
    ASSERT_GE(fd, 0);
    ASSERT_EQ(isam::isamwa(fd, record.data()), 0);
    isam::isamcl(fd);

    struct Caso {
        int numero, lunghezza, copiati;
    } casi[] = {{7, 11, 11}, {7, 4, 4}, {7, 2000, 1021}, {8, 11, 0}};
    for (const Caso& c : casi) {
        std::string buffer(2000, '#');
        sbSezioneUniEmens_DescrizioneMappatura(c.numero, buffer.data(), c.lunghezza);
        EXPECT_EQ(buffer,
                  record.substr(descrizione, c.copiati) + std::string(2000 - c.copiati, '#'))
            << "mapping " << c.numero << " length " << c.lunghezza;
    }
}

}  // namespace
}  // namespace kal::filing
