#include "filing_desk/file/regole_sezioni.hpp"

#include <unordered_map>

namespace kal::desk {

namespace {

using R = RispostaSezione;

constexpr RegolaSezione regole[] = {
    // Header and company.
    {"DatiMittente", R::Speciale},
    {"TipoProcSH", R::Speciale},
    {"AnnoMeseDenuncia", R::Speciale},
    {"Composizione", R::Speciale},
    // Worker data left out when empty.
    {"Assunzione", R::EsclusaSeVuota},
    {"AssunzioneMP", R::EsclusaSeVuota},
    {"Cessazione", R::EsclusaSeVuota},
    {"CessazioneMP", R::EsclusaSeVuota},
    {"CaratteristicheContributive", R::EsclusaSeVuota},
    {"ContrattoRiallineamento", R::EsclusaSeVuota},
    // The atypical contribution is declared with its period: without one the file would carry an
    // amount without the dates INPS's schema asks for.
    {"ContribAtipica", R::EsclusaSeCampiVuoti, 6, {"TPCADAL"}},
    {"DalAtipica", R::Speciale},
    {"AlAtipica", R::Speciale},
    {"Bonus", R::EsclusaSeVuota},
    {"ANF", R::EsclusaSeVuota},
    {"ANFMP", R::EsclusaSeVuota},
    {"ANFT4", R::EsclusaSeVuota},
    {"EccedenzaMassimale", R::EsclusaSeVuota},
    {"DifferenzeAccreditoCIG1", R::EsclusaSeVuota},
    {"DifferenzeAccreditoCIG2", R::EsclusaSeVuota},
    {"DispSomministrati", R::EsclusaSeVuota},
    {"InquadramentoLav", R::EsclusaSeVuota},
    {"InquadramentoLavMP", R::EsclusaSeVuota},
    {"InquadramentoLavCIG", R::EsclusaSeVuota},
    {"RecapitiLav", R::EsclusaSeVuota},
    {"LavPensRimborso", R::EsclusaSeVuota},
    // The railway fund's increases are declared whole, with their kind (the schema wants both
    // the kind and the days): a row without its kind is left out, its days 0 when not given.
    {"Maggiorazione1", R::EsclusaSeCampiVuoti, 38, {"TPDMMTIP1"}},
    {"MaggiorazioneMP1", R::EsclusaSeCampiVuoti, 38, {"TPDMMTIP1"}},
    {"Maggiorazione2", R::EsclusaSeCampiVuoti, 38, {"TPDMMTIP2"}},
    {"MaggiorazioneMP2", R::EsclusaSeCampiVuoti, 38, {"TPDMMTIP2"}},
    {"GiorniMaggFS", R::ZeroSeVuota},
    {"GiorniMaggFSMP", R::ZeroSeVuota},
    // The pay, days and supplementary allowance the railway fund's and the former postal
    // employees' pay blocks must carry: 0 when the block is declared without them.
    {"Retribuzione177FS", R::ZeroSeVuota},
    {"Retribuzione177FSMP", R::ZeroSeVuota},
    {"GiorniRetribuitiRetrFS", R::ZeroSeVuota},
    {"GiorniRetribuitiRetrFSMP", R::ZeroSeVuota},
    {"IndennitaIntegrSpecFS", R::ZeroSeVuota},
    {"IndennitaIntegrSpecFSMP", R::ZeroSeVuota},
    {"Retribuzione177UltFS", R::ZeroSeVuota},
    {"Retribuzione177UltFSMP", R::ZeroSeVuota},
    {"IndennitaIntegrSpecUltFS", R::ZeroSeVuota},
    {"IndennitaIntegrSpecUltFSMP", R::ZeroSeVuota},
    {"Retribuzione177FigFS", R::ZeroSeVuota},
    {"Retribuzione177FigFSMP", R::ZeroSeVuota},
    {"GiorniRetribuitiFigFS", R::ZeroSeVuota},
    {"GiorniRetribuitiFigFSMP", R::ZeroSeVuota},
    {"IndennitaIntegrSpecFigFS", R::ZeroSeVuota},
    {"IndennitaIntegrSpecFigFSMP", R::ZeroSeVuota},
    {"Retribuzione177IPOST", R::ZeroSeVuota},
    {"Retribuzione177IPOSTMP", R::ZeroSeVuota},
    {"GiorniRetribuitiRetrIPOST", R::ZeroSeVuota},
    {"GiorniRetribuitiRetrIPOSTMP", R::ZeroSeVuota},
    {"IndennitaIntegrSpecIPOST", R::ZeroSeVuota},
    {"IndennitaIntegrSpecIPOSTMP", R::ZeroSeVuota},
    {"Retribuzione177UltIPOST", R::ZeroSeVuota},
    {"Retribuzione177UltIPOSTMP", R::ZeroSeVuota},
    {"IndennitaIntegrSpecUltIPOST", R::ZeroSeVuota},
    {"IndennitaIntegrSpecUltIPOSTMP", R::ZeroSeVuota},
    {"Retribuzione177FigIPOST", R::ZeroSeVuota},
    {"Retribuzione177FigIPOSTMP", R::ZeroSeVuota},
    {"GiorniRetribuitiFigIPOST", R::ZeroSeVuota},
    {"GiorniRetribuitiFigIPOSTMP", R::ZeroSeVuota},
    {"IndennitaIntegrSpecFigIPOST", R::ZeroSeVuota},
    {"IndennitaIntegrSpecFigIPOSTMP", R::ZeroSeVuota},
    // Contract hours, part-time and monthly pays.
    {"OrarioContrattuale", R::Centesimi, 4, {"MTDORACON"}},
    {"OrarioContrattualeMP", R::Centesimi, 5, {"TRMP_ORACON"}},
    {"PercPartTime", R::Centesimi, 4, {"MTDPERCPT"}},
    {"PercPartTimeMP", R::Centesimi, 5, {"TRMP_PERCPT"}},
    {"NumMensilita", R::Millesimi, 4, {"MTDNUMMENS"}},
    {"NumMensilitaMP", R::Millesimi, 5, {"TRMP_NUMMENS"}},
    // The average contractual daily hours and the equivalent daily hours of hourly parental
    // leave, in hundredths.
    {"OrarioGiornMedioContrattuale", R::Centesimi, 4, {"MTDORAGMCON"}},
    {"OrarioGiornMedioContrattualeMP", R::Centesimi, 5, {"TRMP_ORAGMCON"}},
    {"MonteOreGiornEquivalente", R::Centesimi, 4, {"MTDMORESGL"}},
    {"MonteOreGiornEquivalenteMP", R::Centesimi, 5, {"TRMP_DMORESGL"}},
    // The worker's telephones, digits only; the post-1995 regime and the classification after a
    // change within the month.
    {"TelLav", R::SoloCifreTelefono},
    // The sports and entertainment worker's qualification codes and activity number, in three
    // digits.
    {"CodiceQualifica", R::TreCifre},
    {"CodiceQualificaLavSport", R::TreCifre},
    {"CodiceQualificaLavSportMP", R::TreCifre},
    {"CodiceQualificaMP", R::TreCifre},
    {"NumeroAttivita", R::TreCifre},
    {"CellLav", R::SoloCifreTelefono},
    {"RegimePost95", R::Speciale},
    {"RegimePost95MP", R::Speciale},
    {"InquadramentoLavVariaz", R::Speciale},
    {"AumRetrCIGS", R::Speciale},
    {"PercPartTimeMese", R::Speciale},
    {"PercPartTimeMeseMP", R::Speciale},
    {"TFR", R::Speciale},
    {"TFRMP", R::Speciale},
    // Additional contributions and the supplementary fund of the pay data.
    {"ContribuzioneAggiuntiva",
     R::EsclusaSeCampiVuoti,
     5,
     {"TRCAIMP", "TRCACONTR", "TRCACONTRREG", "TRCARECREG"}},
    {"Contrib1PerCento", R::EsclusaSeCampiVuoti, 5, {"TRCAIMP", "TRCACONTR"}},
    {"ContribAggCorrente", R::ZeroSeSoloSecondo, 5, {"TRCACONTR", "TRCAIMP"}},
    {"Regolarizz1PerCento", R::EsclusaSeCampiVuoti, 5, {"TRCACONTRREG", "TRCARECREG"}},
    {"FondoIntegrativo", R::EsclusaSeCampiVuoti, 5, {"TRFONINTIMP", "TRFONINTCON"}},
    {"ContributoFondoIntegr", R::ZeroSeSoloSecondo, 5, {"TRFONINTCON", "TRFONINTIMP"}},
    // The worker's adjustments to pay and to recover: one element per row of its kind.
    {"MalADebito", R::RigheVociLavoratore, 0, {}, "D", {}, {}, {}, 9},
    {"MalACredAltre", R::RigheVociLavoratore, 0, {}, "E", {}, {}, {}, 9},
    {"MatADebito", R::RigheVociLavoratore, 0, {}, "F", {}, {}, {}, 9},
    {"MatACredAltre", R::RigheVociLavoratore, 0, {}, "G", {}, {}, {}, 9},
    {"ANFADebito", R::Speciale},
    {"ANFACredAltre", R::RigheVociLavoratore, 0, {}, "I", {}, {}, {}, 9},
    {"CIGOrdADebito", R::RigheVociLavoratore, 0, {}, "P", {}, {}, {}, 9},
    {"CIGOACredAltre", R::RigheVociLavoratore, 0, {}, "Q", {}, {}, {}, 9},
    {"OreCongCIGO", R::RigheVociLavoratore, 0, {}, "R", {}, {}, {}, 9},
    {"CIGStraordADebito", R::RigheVociLavoratore, 0, {}, "S", {}, {}, {}, 9},
    {"CIGSDatiStat", R::RigheVociLavoratore, 0, {}, "J", {}, {}, {}, 9},
    {"CIGSACredAltre", R::RigheVociLavoratore, 0, {}, "T", {}, {}, {}, 9},
    {"OreCongCIGS", R::RigheVociLavoratore, 0, {}, "U", {}, {}, {}, 9},
    {"FondiDiversi", R::RigheVociLavoratore, 0, {}, "L", {}, {}, {}, 9},
    {"AltreADebito", R::RigheVociLavoratore, 0, {}, "N", {}, {}, {}, 9},
    {"AltreACredito", R::RigheVociLavoratore, 0, {}, "O", {}, {}, {}, 9},
    {"MisCompADebito", R::RigheVociLavoratore, 0, {}, "F", {}, {}, {}, 7},
    {"MisCompACredito", R::RigheVociLavoratore, 0, {}, "G", {}, {}, {}, 7},
    // Their containers: present with their own amounts or with rows.
    {"Malattia", R::PresenteSeCampiORighe, 5, {"TRMALCREIND", "TRMALCREIND2"}, "DE", {}, {}, {}, 9},
    {"Maternita",
     R::PresenteSeCampiORighe,
     5,
     {"TRMATCREINDFAS1", "TRMATCREINDFAS2", "TRMATCREINDPAR", "TRMATCREINDALL"},
     "FG",
     {},
     {},
     {},
     9},
    {"GestioneANF", R::Speciale},
    {"ANFACredito", R::Speciale},
    {"CIGOrdACredito", R::PresenteSeCampiORighe, 5, {"TRCIGOCREIND"}, "QR", {}, {}, {}, 9},
    {"CIGStraordACredito", R::PresenteSeCampiORighe, 5, {"TRCIGSCREIND"}, "TU", {}, {}, {}, 9},
    {"LavPensTrattenuta", R::PresenteSeCampiORighe, 5, {"TRPENQUOFPLD"}, "L", {}, {}, {}, 9},
    // The disabled worker's benefit names its region: without one there is no benefit to file.
    {"LavDivAbile", R::EsclusaSeCampiVuoti, 5, {"TRLDABENREG"}},
    {"MisureCompensative", R::PresenteSeCampiORighe, 0, {}, "FG", {}, {}, {}, 7},
    {"ImportoADebito", R::ZeroSeVuota},
    // Incentives, result bonus and the QUIR.
    {"Incentivo", R::RigheVociLavoratore, 0, {}, "V", {}, {}, {}, 9},
    {"PremioRis",
     R::PresenteSeCampiORighe,
     6,
     {"TPPREMIRISAZI", "TPPREMIRISTER", "TPPRERISAZINEG", "TPPRERISTERNEG", "TPPRERISIMPO",
      "TPPRERISCONTR"},
     "L",
     {},
     {},
     {},
     7},
    {"RecuperoPR2011", R::PresenteSeCampiORighe, 0, {}, "L", {}, {}, {}, 7},
    {"RecMensilePR", R::RigheVociLavoratore, 0, {}, "L", {}, {}, {}, 7},
    {"CongNegPremioRis", R::EsclusaSeVuota},
    {"PremioRisDec", R::EsclusaSeVuota},
    // The result bonus at the reduced rate is declared with both its amounts, as the schema
    // wants: the one not computed is written 0.
    {"ImponibilePremioRisDec", R::ZeroSeVuota},
    {"ContributoPremioRisDec", R::ZeroSeVuota},
    // A union official's row: its contribution 0 when none was computed.
    {"ContributoSind", R::ZeroSeVuota},
    {"SceltaDest", R::Speciale},
    {"ProfiloLav", R::Speciale},
    {"SceltaQUIR", R::Speciale},
    {"MeseQUIR", R::PresenteSeCampiORighe, 6, {"TPQUIRLIQ", "TPQUIRFINMAT"}, "Q", {}, {}, {}, 7},
    {"QUIRDaFinanziare", R::PresenteSeCampiORighe, 6, {"TPQUIRFINMAT"}, "Q", {}, {}, {}, 7},
    {"QUIRFinLiquidata", R::RigheVociLavoratore, 0, {}, "Q", {}, {}, {}, 7},
    {"QUIRFinAnnoMese", R::AnnoMeseDaAnno, 7, {"TSQUIRFINLIQAN", "TSQUIRFINLIQME"}},
    // Severance pay: where the TFR goes, its month's base and the treasury fund's amounts.
    // Present with its own data of the month or with rows of its own: the credit companies'
    // recovered bases ('R'), the compensatory measures ('F', 'G') and the QUIR paid out of the
    // fund ('Q').
    {"GestioneTFR", R::Speciale},
    {"DestinazioneTFR", R::EsclusaSeVuota},
    // The cancelled choice, its date and the redeemed period of the gas fund, written as dates.
    {"DestinazioneTFR_Canc", R::Speciale},
    {"DataSceltaCanc", R::Speciale},
    {"DalRiscattoGas", R::Speciale},
    {"AlRiscattoGas", R::Speciale},
    {"DataScelta", R::Speciale},
    {"DataAdesione", R::Speciale},
    // The company declaration's dates: its enforceability and the regularisation's act.
    {"DataEsecutivita", R::Speciale},
    {"DataAtto", R::Speciale},
    {"FondoTesoreria", R::Speciale},
    {"SceltaTFR", R::Speciale},
    {"SceltaPrevCompl", R::Speciale},
    {"MisuraPercPrevCompl", R::Speciale},
    {"BaseCalcoloTFR", R::Speciale},
    {"MeseTesoreria",
     R::EsclusaSeCampiVuoti,
     6,
     {"TPTFRIMPCOR", "TPTFRRESIMPSOS", "TPTFRIMPPRE", "TPTFRRIVAL", "TPTFRIMPLIQ", "TPTFRIMPANT",
      "TPTFRRECCON", "TPTFRIMPSOS"}},
    {"Contribuzione",
     R::EsclusaSeCampiVuoti,
     6,
     {"TPTFRIMPCOR", "TPTFRRESIMPSOS", "TPTFRIMPPRE", "TPTFRRIVAL"}},
    {"Prestazione",
     R::EsclusaSeCampiVuoti,
     6,
     {"TPTFRIMPLIQ", "TPTFRIMPANT", "TPTFRRECCON", "TPTFRIMPSOS"}},
    {"MeseFONDINPS", R::EsclusaSeCampiVuoti, 6, {"TPTFRFICOR", "TPTFRFIPRE"}},
    {"ImportoPregresso", R::Speciale},
    {"AnnoMeseDal", R::Speciale},
    // Special funds: containers without content and their data elements.
    // The special funds of the month hold a sports or entertainment worker's ordinary-pay periods
    // and special pays, the railway fund's and the former postal employees' notice and union rows
    // and the tax-collection arrears: present with those rows too.
    {"FondiSpeciali", R::EsclusaSenzaContenuto, 0, {}, "OPJCDKI", {}, {}, {}, 7},
    // The sports and entertainment worker's type and qualification, when he has them; his pieces
    // recorded in a studio ('M' rows) and his rights payments ('N' rows), present with their rows.
    {"TipoLavSportSpet", R::EsclusaSeVuota},
    {"TipoLavSportSpetMP", R::EsclusaSeVuota},
    {"SalaIncisione", R::PresenteSeCampiORighe, 0, {}, "M", {}, {}, {}, 7},
    {"Diritti", R::PresenteSeCampiORighe, 0, {}, "N", {}, {}, {}, 7},
    // The classification of a special pay or a rights payment: the entertainment company's group
    // code and activity number, or else the INPS position and qualifications, never both.
    {"InquadramentoLav_RetrSpec", R::EsclusaSeVuota},
    {"InquadramentoLav_CompDir", R::EsclusaSeVuota},
    {"AzSportSpet_RetrSpec", R::EsclusaSeVuota},
    {"AzSportSpet_CompDir", R::EsclusaSeVuota},
    // The former separate fund's worker: his previous month's pay in cents, or else his days of
    // the band (the schema takes one of the two).
    {"RetribuzionePrecedente", R::Centesimi, 23, {"END_RETRPREC"}},
    {"GiorniFascia", R::EsclusaSeCampiPieni, 23, {"END_RETRPREC"}},
    {"GiorniFascia_DR", R::EsclusaSeCampiPieni, 24, {"ENR_RETRPREC"}},
    {"Matricola_RetrSpec", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Qualifica1_RetrSpec", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Qualifica2_RetrSpec", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Qualifica3_RetrSpec", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"TipoContribuzione_RetrSpec", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"TipoLavoratore_RetrSpec", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Matricola_CompDir", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Qualifica1_CompDir", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Qualifica2_CompDir", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"Qualifica3_CompDir", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"TipoContribuzione_CompDir", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    {"TipoLavoratore_CompDir", R::EsclusaSeCampiPieni, 7, {"TSCODGRU", "TSNUMATT"}},
    // The excess over the ceiling: the general one, or else the entertainment worker's or the
    // sportsman's (the schema takes one of the three); of the last two, the entertainment
    // worker's when it holds a value. The amounts the schema wants are "0" when empty.
    {"ImponibileEccMass", R::ZeroSeVuota},
    {"ContributoEccMass", R::ZeroSeVuota},
    {"EccMassSportSpet", R::EsclusaSeVuotaOCampiPieni, 6, {"TPECCMASIMP", "TPECCMASCON"}},
    {"EccMassSpet", R::EsclusaSeVuota},
    {"EccMassSport", R::EsclusaSeCampiPieni, 6, {"TPECCSPEIMP", "TPECCSPECON", "TPECCSPESOL"}},
    {"ImpEccMassSpet", R::ZeroSeVuota},
    {"ContrEccMassSpet", R::ZeroSeVuota},
    {"ContrSolidarietaSpet", R::ZeroSeVuota},
    {"ImpEccMass1Sport", R::ZeroSeVuota},
    {"ContrEccMass1Sport", R::ZeroSeVuota},
    {"ContrSolidarietaSport", R::ZeroSeVuota},
    // The classification of a pay variation: the entertainment company's group code and
    // activity number, or else the INPS position and qualifications, never both.
    {"AzSportSpet", R::EsclusaSeVuota},
    {"MatricolaIL", R::EsclusaSeCampiPieni, 9, {"TRVVRCODGRU", "TRVVRNUMATT"}},
    {"Qualifica1IL", R::EsclusaSeCampiPieni, 9, {"TRVVRCODGRU", "TRVVRNUMATT"}},
    {"Qualifica2IL", R::EsclusaSeCampiPieni, 9, {"TRVVRCODGRU", "TRVVRNUMATT"}},
    {"Qualifica3IL", R::EsclusaSeCampiPieni, 9, {"TRVVRCODGRU", "TRVVRNUMATT"}},
    {"TipoContribuzioneIL", R::EsclusaSeCampiPieni, 9, {"TRVVRCODGRU", "TRVVRNUMATT"}},
    {"TipoLavoratoreIL", R::EsclusaSeCampiPieni, 9, {"TRVVRCODGRU", "TRVVRNUMATT"}},
    {"SportSpet", R::EsclusaSenzaContenuto, 0, {}, "OP", {}, {}, {}, 7},
    {"DatiMeseSportSpet", R::EsclusaSenzaContenuto, 0, {}, "OP", {}, {}, {}, 7},
    // The days of the earlier years' band go with the month's pay rows: INPS takes them only
    // beside the month's data, which an empty month has none of.
    {"GiorniFasciaPrec", R::PresenteSeCampiORighe, 0, {}, "OP", {}, {}, {}, 7},
    {"FondiSpecialiMP", R::EsclusaSenzaContenuto},
    // The seafarers' pension fund: the average daily pay up to 2014, the pay components, the
    // contract and the landing day from 2015.
    {"PrevMarinara", R::Speciale},
    {"PrevMarinaraMP", R::Speciale},
    {"RetrMediaGiornaliera", R::EsclusaSeVuota},
    {"RetrMediaGiornalieraMP", R::EsclusaSeVuota},
    {"ComponentiFisseRetribPM", R::Speciale},
    {"ComponentiFisseRetribPMMP", R::Speciale},
    {"ComponentiVariabiliRetribPM", R::Speciale},
    {"ComponentiVariabiliRetribPMMP", R::Speciale},
    {"ComponentiStraordRetribPM", R::Speciale},
    {"ComponentiStraordRetribPMMP", R::Speciale},
    {"PresContrattoIndAzPM", R::Speciale},
    {"PresContrattoIndAzPMMP", R::Speciale},
    // The taxable pay forced to zero, only when the pay data say so.
    {"ForzImpZero", R::Speciale},
    // The railway fund is present with its notice ('J') or union-contribution ('C') rows too.
    {"FondoFS", R::EsclusaSenzaContenuto, 0, {}, "JC", {}, {}, {}, 7},
    {"FondoFSMP", R::EsclusaSenzaContenuto},
    // The former postal employees' fund is present with its notice ('K') or union-contribution
    // ('I') rows too.
    {"ExIPOST", R::EsclusaSenzaContenuto, 0, {}, "KI", {}, {}, {}, 7},
    {"ExIPOSTMP", R::EsclusaSenzaContenuto},
    {"GAS", R::EsclusaSeVuota},
    {"GASMP", R::EsclusaSeVuota},
    {"Dazieri", R::EsclusaSeVuota},
    {"DazieriMP", R::EsclusaSeVuota},
    // The tax-collection fund is present with its arrears rows ('D') too.
    {"Esattoriali", R::EsclusaSenzaContenuto, 0, {}, "D", {}, {}, {}, 7},
    {"EsattorialiMP", R::EsclusaSeVuota},
    {"Portuali", R::EsclusaSeVuota},
    {"PortualiMP", R::EsclusaSeVuota},
    {"DatiMese", R::EsclusaSeVuota},
    {"DatiMeseMP", R::EsclusaSeVuota},
    {"PreavvisoGas", R::EsclusaSeVuota},
    {"PreavvisoGasMP", R::EsclusaSeVuota},
    {"RiscattoGas", R::EsclusaSeVuota},
    {"RiscattoGasMP", R::EsclusaSeVuota},
    {"Retribuzioni", R::EsclusaSeVuota},
    {"RetribuzioniMP", R::EsclusaSeVuota},
    {"RetribuzioneUltimoGiorno", R::EsclusaSeVuota},
    {"RetribuzioneUltimoGiornoMP", R::EsclusaSeVuota},
    {"Limiti", R::EsclusaSeVuota},
    {"LimitiMP", R::EsclusaSeVuota},
    {"Figurativi", R::EsclusaSeVuota},
    {"FigurativiMP", R::EsclusaSeVuota},
    {"DatiMeseIPOST", R::EsclusaSeVuota},
    {"DatiMeseIPOSTMP", R::EsclusaSeVuota},
    {"RetribuzioniIPOST", R::EsclusaSeVuota},
    {"RetribuzioniIPOSTMP", R::EsclusaSeVuota},
    {"RetribuzioneUltimoGiornoIPOST", R::EsclusaSeVuota},
    {"RetribuzioneUltimoGiornoIPOSTMP", R::EsclusaSeVuota},
    {"FigurativiIPOST", R::EsclusaSeVuota},
    {"FigurativiIPOSTMP", R::EsclusaSeVuota},
    {"MeseRiferimentoArrEsa", R::AnnoMeseDaAnno, 7, {"TSCSANNO", "TSCSMESE"}},
    // The period of a bilateral convention's amount.
    {"PeriodoConv", R::AnnoMeseDaAnno, 7, {"TSCBANNO", "TSCBMESE"}},
    {"MeseRiferimentoArrEsaMP", R::AnnoMeseDaAnno, 7, {"TSCSANNO", "TSCSMESE"}},
    // Bonus and pension particulars.
    {"Decorrenza", R::AnnoMese, 6, {"TPBONANNO", "TPBONMESE"}},
    {"DatiParticolari", R::EsclusaSenzaContenuto, 0, {}, "OPJCDKI", {}, {}, {}, 7},
    {"DatiParticolariMesePrecedente", R::EsclusaSenzaContenuto},
    {"DatiPartPens",
     R::EsclusaSeCampiVuoti,
     6,
     {"TP95INCR_L336", "TP95ULTDAL", "TP95ULTAL", "TP95ULTRETPEN", "TP95ULTRETACC",
      "TP95PERVIAME"}},
    {"DatiPartPensMP",
     R::EsclusaSeCampiVuoti,
     6,
     {"TP95INCR_L336", "TP95ULTDAL", "TP95ULTAL", "TP95ULTRETPEN", "TP95ULTRETACC",
      "TP95PERVIAME"}},
    {"PensET",
     R::EsclusaSeCampiVuoti,
     6,
     {"TP95ULTDAL", "TP95ULTAL", "TP95ULTRETPEN", "TP95ULTRETACC", "TP95PERVIAME"}},
    {"PensETMP",
     R::EsclusaSeCampiVuoti,
     6,
     {"TP95ULTDAL", "TP95ULTAL", "TP95ULTRETPEN", "TP95ULTRETACC", "TP95PERVIAME"}},
    {"Ultimi12Mesi",
     R::EsclusaSeCampiVuoti,
     6,
     {"TP95ULTDAL", "TP95ULTAL", "TP95ULTRETPEN", "TP95ULTRETACC"}},
    {"Ultimi12MesiMP",
     R::EsclusaSeCampiVuoti,
     6,
     {"TP95ULTDAL", "TP95ULTAL", "TP95ULTRETPEN", "TP95ULTRETACC"}},
    {"PersViaggFinoAl", R::AnnoMese, 6, {"TP95PERVIAAN", "TP95PERVIAME"}},
    {"PersViaggFinoAlMP", R::AnnoMese, 6, {"TP95PERVIAAN", "TP95PERVIAME"}},
    // The pre-1995 funds' last twelve months and the union officials' periods: dates of the
    // record written in the schema's form; the dock workers' pensionable pay, which the schema
    // asks for, 0 when only the days are given.
    {"DalU12", R::Speciale},
    {"AlU12", R::Speciale},
    {"DalU12MP", R::Speciale},
    {"AlU12MP", R::Speciale},
    {"DalSind", R::Speciale},
    {"AlSind", R::Speciale},
    // The start of a home worker's commission.
    {"InizioCommessa", R::Speciale},
    {"RetribuzionePensionabilePor", R::ZeroSeVuota},
    {"RetribuzionePensionabilePorMP", R::ZeroSeVuota},
    // Pay data: training during a wage supplement; the notice period's base.
    {"FormazCIG", R::EsclusaSeVuota},
    {"CorrenteFC", R::EsclusaSeVuota},
    {"ArretratoFC", R::EsclusaSeVuota},
    {"ImponibilePreav", R::ZeroSeVuota},
    // Notice periods: one element per period of the worker's tele_p record, with its dates.
    {"Preavviso", R::Speciale},
    {"PreavvisoMesePrecedente", R::Speciale},
    {"DalPreav", R::Speciale},
    {"AlPreav", R::Speciale},
    {"DalPreavMP", R::Speciale},
    {"AlPreavMP", R::Speciale},
    // Company declaration items.
    {"InfoStat", R::RigheTeleDA, 12, {}, "IS"},
    {"FondoInterprof", R::PresenteSeRigheTeleDA, 12, {}, "FI"},
    {"Adesione", R::RigheTeleDA, 12, {}, "FI", {}, "A"},
    {"Revoca", R::RigheTeleDA, 12, {}, "FI", {}, "R"},
    {"ContribAssistContrattuale", R::RigheTeleDA, 12, {}, "QV"},
    {"ImportoContributo", R::Speciale},
    {"AziendaTFR", R::PresenteSeRigheTeleDA, 12, {}, "VT", "RT"},
    {"VersTFR", R::RigheTeleDA, 12, {}, "VT"},
    {"RecuperoTFR", R::RigheTeleDA, 12, {}, "RT"},
    {"PrestazBancari", R::PresenteSeRigheTeleDA, 12, {}, "BV", "BR"},
    {"VersPensBancari", R::RigheTeleDA, 12, {}, "BV"},
    {"RecuperoPensBancari", R::RigheTeleDA, 12, {}, "BR"},
    {"AltrePartiteADebito", R::RigheTeleDA, 12, {}, "AD"},
    {"RecuperoPrestFondiSol", R::RigheTeleDA, 12, {}, "RS"},
    {"AltrePartiteACredito", R::RigheTeleDA, 12, {}, "AC"},
    // The union representation: one element per contract row of the position's month.
    {"RappresentanzaSindacale", R::PresenteSeRigheTeleDA, 12, {}, "SN"},
    {"ContrattoRS", R::RigheTeleDA, 12, {}, "SN"},
    {"AnnoMeseRS", R::Speciale},
    {"NumIscrittiRS", R::ZeroSeVuota},
    // Wage-supplement authorisations of the position and their recoveries.
    {"ConguagliCIG", R::Speciale},
    {"CIGAutorizzata", R::Speciale},
    {"CongCIGOADebito", R::Speciale},
    {"CongCIGSADebito", R::Speciale},
    {"CongCIGDADebito", R::Speciale},
    {"CongFSolADebito", R::Speciale},
    {"CongCIGOAltre", R::Speciale},
    {"CongCIGSAltre", R::Speciale},
    {"CongCIGDAltre", R::Speciale},
    {"CongFSolACredito", R::Speciale},
    {"CongCIGOACredito", R::Speciale},
    {"CongCIGSACredito", R::Speciale},
    {"CongCIGDACredito", R::Speciale},
    // The solidarity funds' credit adjustments of the position: one element per approval row
    // ("CA") of the month, the group only when there is one; each side only with its amount.
    {"ConguagliASOCred", R::PresenteSeRigheTeleDA, 12, {}, "CA"},
    {"ASOCredApprovata", R::RigheTeleDA, 12, {}, "CA"},
    {"CongASOCredADebito", R::EsclusaSeVuota},
    {"CongASOCredACredito", R::EsclusaSeVuota},
    // The amount authorised, when there is one.
    {"CongCIGOImporto", R::EsclusaSeVuota},
    {"CongCIGSImporto", R::EsclusaSeVuota},
    {"CongCIGDImporto", R::EsclusaSeVuota},
    {"NumDenIndiv", R::ZeroSeVuota},
    {"TotaleADebito", R::ZeroSeVuota},
    {"TotaleACredito", R::ZeroSeVuota},
    {"ForzaAziendale", R::ZeroSeVuota},
    {"NumLavoratori", R::ZeroSeVuota},
    {"ImportoAnnoMeseRif", R::ZeroSeVuota},
    // Public-sector lists: the paying body only when it holds data; the entity and the seat only
    // when the worker's were found in their tables (their progressive in INPS's register), since
    // without the record the month holds only the company's tax code and name there, which INPS
    // refuses as an entity or a seat.
    // The MEF paying body: its tax code and progressive together, or nothing.
    {"EnteVersanteMEF", R::EsclusaSeUnCampoVuoto, 3, {"AT_MEFCODFIS", "AT_MEFPRGAZI"}},
    {"EnteAppartenenza", R::EsclusaSeCampiVuoti, 19, {"DM1_EAPRGAZI"}},
    {"SedeServizio", R::EsclusaSeCampiVuoti, 19, {"DM1_SSPRGAZI"}},
    {"FormaGiuridica_LPPA", R::Speciale},
    // A public-sector list that varies one already sent says so ("1").
    {"TipoListaPosPA", R::UnoSeSi},
    {"FormaGiuridica_EA", R::Speciale},
    // The public employee's periods: the severance regime as a plain number, the flags that
    // INPS writes "1", the rates and numbers of monthly pays in thousandths and the part-time
    // percentage "0" when there is none; the pay percentage is "0" without a value only for the
    // services paid in full of their own ("29", "42", "48"), and left out for the others.
    {"RegimeFineServizio", R::NumeroSenzaZeri},
    {"ContribVersNonDich", R::UnoSeSi},
    {"AnteSubentro", R::UnoSeSi},
    {"SilenzioAssenso", R::UnoSeSi},
    {"ConguaglioFiscale", R::UnoSeSi},
    {"AliquotaLav", R::MillesimiDelCampo},
    {"AliquotaDL", R::MillesimiDelCampo},
    {"PercTFR", R::MillesimiDelCampo},
    {"NumMensilita_E0_P", R::MillesimiDelCampo},
    {"NumMensilita_V1_P", R::MillesimiDelCampo},
    {"PercAspettativaL300_70", R::MillesimiDelCampo},
    {"PercPartTimePA", R::MillesimiDelCampo, 0, {}, {}, {}, {}, "0"},
    {"PercRetribuzione", R::ZeroPerCodiciSeVuota, 20, {"DM2_E0TIPOSERV4"}, "294248"},
    {"RetribIndivAnzianita", R::ZeroSeVuota},
    // The year and month the contributions to the supplementary fund run from (in the fund
    // position's tele_rpa record), and the month an earlier period's paying body paid in.
    {"AnnoMeseDecorrenzaContrib", R::AnnoMese, 46, {"DM2_FONDECAN", "DM2_FONDECME"}},
    {"AnnoMeseErogazione", R::AnnoMeseDaAnno, 34, {"DM2_AEVANNO01", "DM2_AEVMESE01"}},
    // The period's groups, left out when they hold no data.
    {"DatiPrevCompl", R::EsclusaSeVuota},
    {"ConguaglioImponibile", R::EsclusaSeVuota},
    {"ConguaglioImponibile_V1_P", R::EsclusaSeVuota},
    // The adjustment itself is required in its element: 0 beside contributions alone.
    {"ImportoCong", R::ZeroSeVuota},
    {"ImportoCong_V1_P", R::ZeroSeVuota},
    // The act behind an earlier period: INPS wants its identifier, the code of the act the list
    // names when there is one, otherwise the act's number; without either there is no act.
    {"DescrMotivoUtilizzo", R::EsclusaSeCampiVuoti, 20, {"DM2_IDENTATTO", "DM2_MOTUTIATT"}},
    {"IdentAtto_DMU", R::PredefinitaSeVuota, 20, {"DM2_MOTUTIATT"}},
    {"AltroEnteVersante_E1_F", R::EsclusaSeVuota},
    {"InquadramentoLavPA", R::EsclusaSeVuota},
    {"InquadramentoLavPA_V1_P", R::EsclusaSeVuota},
    {"PartTimePA", R::EsclusaSeVuota},
    {"OrarioSettimanalePersScolastico", R::EsclusaSeVuota},
    {"AltraAmministrazione", R::EsclusaSeVuota},
    {"ServizioPressoAltraAmministrazione", R::EsclusaSeVuota},
    {"Amministrazione1", R::EsclusaSeVuota},
    {"Amministrazione2", R::EsclusaSeVuota},
    {"DipendenteAltraAmministrazione", R::EsclusaSeVuota},
    {"Gestioni", R::EsclusaSeVuota},
    {"Gestioni_V1_P", R::EsclusaSeVuota},
    {"GestPensionistica", R::EsclusaSeVuota},
    {"GestPensionistica_V1_P", R::EsclusaSeVuota},
    {"IndennitaVolo", R::EsclusaSeVuota},
    {"Maggiorazione_GPen1", R::EsclusaSeVuota},
    {"Maggiorazione_GPen2", R::EsclusaSeVuota},
    {"Maggiorazione_GPen3", R::EsclusaSeVuota},
    {"Maggiorazione_GPen4", R::EsclusaSeVuota},
    // The other allowance only with its code, and with its amount (0 when it has none).
    {"AltraIndennita", R::EsclusaSeCampiVuoti, 34, {"DM2_GPENINDCOD"}},
    {"ImportoAltraIndennita", R::ZeroSeVuota},
    {"GestPrevidenziale", R::EsclusaSeVuota},
    {"GestPrevidenziale_V1_P", R::EsclusaSeVuota},
    {"GestCredito", R::EsclusaSeVuota},
    {"GestCredito_V1_P", R::EsclusaSeVuota},
    {"ENPDEP", R::EsclusaSeVuota},
    {"ENPDEP_V1_P", R::EsclusaSeVuota},
    {"ENAM", R::EsclusaSeVuota},
    {"ENAM_V1_P", R::EsclusaSeVuota},
    {"E1_FondoPensioneCompl", R::EsclusaSeVuota},
    {"ContribOmessiOIndebiti", R::EsclusaSeVuota},
    {"Cessazione_DPCI", R::EsclusaSeVuota},
    // The company's other amounts due and put to adjustment: one element per row of the month.
    {"AltriImportiDovuti_Z2", R::RigheTeleZ2, 22, {}, "Z2"},
    {"AltriImportiAConguaglio", R::RigheTeleZ2, 22, {}, "AC"},
    {"AnnoMese_AID_Z2", R::AnnoMeseDaAnno, 22, {"DMB_Z2ANNORIF", "DMB_Z2MESERIF"}},
    // Additional information on a contribution causal: the identifier and its kind, the reference
    // month.
    {"IdentMotivoUtilizzoCausale_TK", R::Speciale},
    {"IdentMotivoUtilizzoCausale_CF", R::Speciale},
    {"TipoIdentMotivoUtilizzo_TK", R::Speciale},
    {"TipoIdentMotivoUtilizzo_CF", R::Speciale},
    {"AnnoMeseRifIA", R::AnnoMese, 36, {"TRVKINFOANNO", "TRVKINFOMESE"}},
    // The employer withholds the workers' share unless the company declaration says otherwise.
    {"TrattQuotaLav", R::PredefinitaSeVuota, 0, {}, {}, {}, {}, "S"},
    // The agricultural position's kind of declaration, principal or variation, as the run was
    // asked for it.
    {"TipoDichiarazione", R::Speciale},
    // The agricultural company declaration: the solidarity contribution only when there is one;
    // INPS wants the three declarations on every position, "N" where the company made none; more
    // than 50 employees is no longer declared from April 2019.
    {"RetribuzioniSubLex166", R::EsclusaSeVuota},
    // The agricultural worker's severance-pay provisions: January's, when there are some.
    {"AccantonamentoParziale", R::EsclusaSeVuota},
    {"AccantonamentoTotale", R::EsclusaSeVuota},
    {"FlagAutRisPreInt", R::PredefinitaSeVuota, 0, {}, {}, {}, {}, "N"},
    {"DichBeneficiContributivi", R::PredefinitaSeVuota, 0, {}, {}, {}, {}, "N"},
    {"DichTrattQuotaLav", R::PredefinitaSeVuota, 0, {}, {}, {}, {}, "N"},
    {"PiuDi50Dipendenti", R::Speciale},
    // The contract awards the worker works on: one element per row of kind "Z" of his items,
    // the group only when there is one; each contractor's tax code only when given.
    {"GestioneAppalti", R::PresenteSeCampiORighe, 0, {}, "Z", {}, {}, {}, 9},
    {"Appalto", R::RigheVociLavoratore, 0, {}, "Z", {}, {}, {}, 9},
    {"CFAppaltatore1", R::EsclusaSeVuota},
    {"CFAppaltatore2", R::EsclusaSeVuota},
    {"CFAppaltatore3", R::EsclusaSeVuota},
    // The worker's units: the operating unit the worker's declaration names, "0" for none.
    {"UnitaOperativa", R::PredefinitaSeVuota, 4, {"MTDUNITOP"}, {}, {}, {}, "0"},
    {"UnitaOperativaMP", R::ZeroSeVuota},
    {"UnitaProduttiva", R::ZeroSeVuota},
    // The entertainment company's position: its activity number in three digits, and the
    // month's extra-contribution causal, present with its code; the causal's amount under its
    // sign, the reference amount in cents and the period as dates.
    {"NumeroAttivitaPos", R::TreCifre},
    {"CausaleExtracontributiva", R::EsclusaSeCampiVuoti, 3, {"AT_MOMCODCAU"}},
    {"CodiceAliquotaExtra", R::EsclusaSeVuota},
    {"Dare", R::Speciale},
    {"Avere", R::Speciale},
    {"ImportoRiferimentoExtra", R::Centesimi, 3, {"AT_MOMIMPRIF"}},
    {"DataInizioExtra", R::Speciale},
    {"DataFineExtra", R::Speciale},
    // The monthly bases of TFR and of the complementary pension a credit company recovers: one
    // element per 'R' row of the worker's month, the group only when there is one; the TFR base
    // is required in its element, 0 when the row gives only the pension's.
    {"RecBaseCalcCredito2012", R::PresenteSeCampiORighe, 0, {}, "R", {}, {}, {}, 7},
    {"RecMensileBC", R::RigheVociLavoratore, 0, {}, "R", {}, {}, {}, 7},
    {"RecMensileBCTFR", R::ZeroSeVuota},
    // The worker's deletion in the UniEmens-CIG flow.
    {"EliminaDip", R::Speciale},
    // The classification of the previous month: the entertainment company's group code and
    // activity number (the "RP" record's companion as loaded), or else the INPS position and
    // qualifications, never both.
    {"AzSportSpetMP", R::EsclusaSeVuota},
    {"MatricolaMP", R::EsclusaSeCampiPieni, 49, {"RMP_CODICE_GRUPPO", "RMP_NUMERO_ATTIVITA"}},
    {"Qualifica1MP", R::EsclusaSeCampiPieni, 49, {"RMP_CODICE_GRUPPO", "RMP_NUMERO_ATTIVITA"}},
    {"Qualifica2MP", R::EsclusaSeCampiPieni, 49, {"RMP_CODICE_GRUPPO", "RMP_NUMERO_ATTIVITA"}},
    {"Qualifica3MP", R::EsclusaSeCampiPieni, 49, {"RMP_CODICE_GRUPPO", "RMP_NUMERO_ATTIVITA"}},
    {"TipoContribuzioneMP",
     R::EsclusaSeCampiPieni,
     49,
     {"RMP_CODICE_GRUPPO", "RMP_NUMERO_ATTIVITA"}},
};

}  // namespace

const RegolaSezione* fnRegolaSezione(std::string_view nome) {
    // Asked for every element of the file: the rules by name, the first of a name as the table
    // lists them.
    static const std::unordered_map<std::string_view, const RegolaSezione*> perNome = [] {
        std::unordered_map<std::string_view, const RegolaSezione*> m;
        for (const RegolaSezione& r : regole)
            m.try_emplace(r.nome, &r);
        return m;
    }();
    const auto trovata = perNome.find(nome);
    return trovata != perNome.end() ? trovata->second : nullptr;
}

}  // namespace kal::desk
