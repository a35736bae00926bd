#include "filing_engine/driver/tabella_esportazioni.hpp"

#include "filing_engine/declarants/aziende_dmag.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/stampa_quadratura_enpals.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "filing_engine/driver/manutenzione.hpp"
#include "filing_engine/driver/quadratura_causali.hpp"
#include "filing_engine/driver/stampe.hpp"

namespace kal::filing {

namespace {

template <class F>
RoutineEsportata routine(F* f) {
    return reinterpret_cast<RoutineEsportata>(f);
}

const Esportazione costruite[] = {
    {"fnProgressivoSettimanaW32", routine(&fnProgressivoSettimanaW32)},
    {"fnVerificaLungSettimanaW32", routine(&fnVerificaLungSettimanaW32)},
    {"fnLeggiCodiceCalendarioW32", routine(&fnLeggiCodiceCalendarioW32)},
    {"fnIsCodiceDM_NoMappatura_SiQuadratura_W32",
     routine(&fnIsCodiceDM_NoMappatura_SiQuadratura_W32)},
    {"fnIsCodiceANF_DL79W32", routine(&fnIsCodiceANF_DL79W32)},
    {"fnIsCodiceRiduzioneAliquotaIVSDipendenteW32",
     routine(&fnIsCodiceRiduzioneAliquotaIVSDipendenteW32)},
    {"fnIsCodicefnIsCodiceBonusArt31_DL50_2022W32",
     routine(&fnIsCodicefnIsCodiceBonusArt31_DL50_2022W32)},
    {"fnIsCodiceRecupero_CIG_CIGS_ApprendistiW32",
     routine(&fnIsCodiceRecupero_CIG_CIGS_ApprendistiW32)},
    {"fnIsCodiceInformazioniAggiuntivePerQuadraturaW32",
     routine(&fnIsCodiceInformazioniAggiuntivePerQuadraturaW32)},
    {"fnGiorniNelMeseW32", routine(&fnGiorniNelMeseW32)},
    {"fnCercaUltimoW32", routine(&fnCercaUltimoW32)},
    {"fnGetNomeGiornoW32", routine(&fnGetNomeGiornoW32)},
    {"fnTipoLavoratoreSportSpettacoloW32", routine(&fnTipoLavoratoreSportSpettacoloW32)},
    {"fnArchiviUniemens_CancellazioneW32", routine(&fnArchiviUniemens_CancellazioneW32)},
    {"fnCalcoloMensilizzazioneW32", routine(&fnCalcoloMensilizzazioneW32)},
    {"sbSezioneUniEmens_DescrizioneMappatura", routine(&sbSezioneUniEmens_DescrizioneMappatura)},
    {"sbAddressToStringW32", routine(&sbAddressToStringW32)},
    {"sbStringToAddressW32", routine(&sbStringToAddressW32)},
    {"fnLeggiPosizioneINPS_ConAccentramentoW32",
     routine(&fnLeggiPosizioneINPS_ConAccentramentoW32)},
    {"fnSezioneUniEmens_FileQuadraturaLavCreaW32",
     routine(&fnSezioneUniEmens_FileQuadraturaLavCreaW32)},
    {"fnSezioneUniEmens_FileQuadraturaLavCreaExtW32",
     routine(&fnSezioneUniEmens_FileQuadraturaLavCreaExtW32)},
    {"sbSezioneUniEmens_FileQuadraturaLavCancellaW32",
     routine(&sbSezioneUniEmens_FileQuadraturaLavCancellaW32)},
    {"fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32",
     routine(&fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32)},
    {"fnSezioneUniEmens_FileQuadraturaLavTotaliW32",
     routine(&fnSezioneUniEmens_FileQuadraturaLavTotaliW32)},
    {"sbQuadratura_CalcolaDifferenzaDebitoCreditoW32",
     routine(&sbQuadratura_CalcolaDifferenzaDebitoCreditoW32)},
    {"PAG_fnTestCigMassimaleUnico2022_W32", routine(&PAG_fnTestCigMassimaleUnico2022_W32)},
    {"fnDecontribuzioneSud_TeleRil_FiltraW32", routine(&fnDecontribuzioneSud_TeleRil_FiltraW32)},
    {"fnDecontribuzioneSud_EsisteRegistrazioneW32",
     routine(&fnDecontribuzioneSud_EsisteRegistrazioneW32)},
    {"UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32",
     routine(&UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32)},
    {"UniemensCig_fnMergeSettimaneW32", routine(&UniemensCig_fnMergeSettimaneW32)},
    {"sbStampaQuadraturaAziW32", routine(&sbStampaQuadraturaAziW32)},
    {"sbStampaDm10Virtuale", routine(&sbStampaDm10Virtuale)},
    {"sbStampaDmagVirtualeW32", routine(&sbStampaDmagVirtualeW32)},
    {"sbStampaQuadraturaAziCauW32", routine(&sbStampaQuadraturaAziCauW32)},
    {"sbStampaQuadraturaDipW32", routine(&sbStampaQuadraturaDipW32)},
    {"sbStampaDettaglioVersamentoCF03W32", routine(&sbStampaDettaglioVersamentoCF03W32)},
    {"sbStampaEsoneroLegge190_2014W32", routine(&sbStampaEsoneroLegge190_2014W32)},
    {"sbStampaArretratiR668W32", routine(&sbStampaArretratiR668W32)},
    {"sbStampaArretratiRiduzioneEdiliziaL207W32",
     routine(&sbStampaArretratiRiduzioneEdiliziaL207W32)},
    {"QuadraturaAziCau_fnFileTempCreaW32", routine(&QuadraturaAziCau_fnFileTempCreaW32)},
    {"QuadraturaAziCau_sbFileTempCancellaW32", routine(&QuadraturaAziCau_sbFileTempCancellaW32)},
    {"QuadraturaAziCau_fnFileTempScriviW32", routine(&QuadraturaAziCau_fnFileTempScriviW32)},
    {"QuadraturaAziCau_fnElaboraTotaliW32", routine(&QuadraturaAziCau_fnElaboraTotaliW32)},
    {"PAG_fnLeggiPosizioneINPS_BustaW32", routine(&PAG_fnLeggiPosizioneINPS_BustaW32)},
    {"PAG_fnCodificaTipoRapportoPT_FTW32", routine(&PAG_fnCodificaTipoRapportoPT_FTW32)},
    {"PAG_fnCodificaTipoRapportoInd_DetW32", routine(&PAG_fnCodificaTipoRapportoInd_DetW32)},
    {"fnLeggiPosINPS_DaModuloEMatricolaW32", routine(&fnLeggiPosINPS_DaModuloEMatricolaW32)},
    {"fnSezioneUniEmens_CancellaFileRilSalW32", routine(&fnSezioneUniEmens_CancellaFileRilSalW32)},
    {"fnSezioneUniEmens_RicavaCodiceDipPAGW32", routine(&fnSezioneUniEmens_RicavaCodiceDipPAGW32)},
    {"PAG_fnBustePagaStessaDenunciaUniemensW32",
     routine(&PAG_fnBustePagaStessaDenunciaUniemensW32)},
    {"PAG_fnImpostaSostitutivaTFR_DefinitivoW32",
     routine(&PAG_fnImpostaSostitutivaTFR_DefinitivoW32)},
    {"fnAdeguaArchivioTele_RVW32", routine(&fnAdeguaArchivioTele_RVW32)},
    {"fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32",
     routine(&fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32)},
    {"fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32",
     routine(&fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32)},
    {"fnEsisteEmensW32", routine(&fnEsisteEmensW32)},
    {"fnEsoneroBiennaleTriennale_CodQualAgricolturaW32",
     routine(&fnEsoneroBiennaleTriennale_CodQualAgricolturaW32)},
    {"fnNuovaEsposizioneANF_DaLuglio2020_W32", routine(&fnNuovaEsposizioneANF_DaLuglio2020_W32)},
    {"fnCheckBustaNelMeseW32", routine(&fnCheckBustaNelMeseW32)},
    {"fnADE_AdeguaArchivioCedW32", routine(&fnADE_AdeguaArchivioCedW32)},
    {"fnIsCodiceIncentivoInfoAggW32", routine(&fnIsCodiceIncentivoInfoAggW32)},
    {"fnDettaglioNumLav_ForzaAziendale_ElaboraW32",
     routine(&fnDettaglioNumLav_ForzaAziendale_ElaboraW32)},
    {"fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32",
     routine(&fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32)},
    {"sbAzzeramentoMensilizzazioneW32", routine(&sbAzzeramentoMensilizzazioneW32)},
    {"sbQuadratura_RicalcoloW32", routine(&sbQuadratura_RicalcoloW32)},
    {"sbValorizzaRetribuzioneTeoricaW32", routine(&sbValorizzaRetribuzioneTeoricaW32)},
    {"fnSezioneUniEmens_AggiornaFileRilSalW32", routine(&fnSezioneUniEmens_AggiornaFileRilSalW32)},
    {"fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32",
     routine(&fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32)},
    {"PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32",
     routine(&PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32)},
    {"sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10W32",
     routine(&sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10W32)},
    {"fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32",
     routine(&fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32)},
    {"fnVerificaEsoneroContributiW32", routine(&fnVerificaEsoneroContributiW32)},
    {"fnSezioneUniEmens_CancellaFileTeleCigW32",
     routine(&fnSezioneUniEmens_CancellaFileTeleCigW32)},
    {"fnRiportoDatiMesePrecedenteW32", routine(&fnRiportoDatiMesePrecedenteW32)},
    {"ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32",
     routine(&ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32)},
    {"ExDmag_fnDettaglio_OtdOti_ElaboraW32", routine(&ExDmag_fnDettaglio_OtdOti_ElaboraW32)},
    {"ExEnpals_fnFileQuadraturaScriviW32", routine(&ExEnpals_fnFileQuadraturaScriviW32)},
    {"ExEnpals_sbMatricolaEnpalsW32", routine(&ExEnpals_sbMatricolaEnpalsW32)},
    {"ExEnpals_sbAggiornaCancellaDettagliModelloW32",
     routine(&ExEnpals_sbAggiornaCancellaDettagliModelloW32)},
    {"ExEnpals_sbStampaQuadraturaW32", routine(&ExEnpals_sbStampaQuadraturaW32)},
};


}  // namespace

std::span<const Esportazione> esportazioniCostruite() {
    return costruite;
}

// Every name of the export table is built: none is waiting for its module.
std::span<const EsportazioneInAttesa> esportazioniInAttesa() {
    return {};
}

RoutineEsportata trovaEsportazione(std::string_view nome) {
    for (const Esportazione& e : costruite)
        if (e.nome == nome) return e.routine;
    return nullptr;
}

}  // namespace kal::filing
