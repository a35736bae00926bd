#!/usr/bin/env python3
"""Genera la mappa di esportazione "lav/base/uniemens.xml" dallo schema INPS del flusso UniEmens.

L'albero delle sezioni segue lo schema: ogni elemento e ogni attributo nell'ordine in cui lo
schema li vuole, con le ripetizioni numerate che ammette. Ai nomi dello schema si applicano i nomi
di sezione con cui il gestore degli elementi li conosce (i gemelli del mese precedente con "MP",
le settimane delle retribuzioni, ...) e i legami con i record di lavoro e i campi del tracciato.

    genera_mappa_uniemens.py UniEMENSind.xsd > data/lav/base/uniemens.xml
"""
import sys
import xml.etree.ElementTree as ET

XS = '{http://www.w3.org/2001/XMLSchema}'

# Nomi di sezione diversi dall'elemento, per elemento padre (nome di sezione) e nome nello schema.
RINOMINE = {
    # Il dipendente pubblico: i gruppi del periodo precedente, le mensilita' dei due periodi, gli
    # altri enti versanti dell'ammortamento e del fondo complementare, la cessazione del fondo.
    ('E0_PeriodoNelMese', 'NumMensilita'): 'NumMensilita_E0_P',
    ('V1_PeriodoPrecedente', 'NumMensilita'): 'NumMensilita_V1_P',
    ('V1_PeriodoPrecedente', 'InquadramentoLavPA'): 'InquadramentoLavPA_V1_P',
    ('V1_PeriodoPrecedente', 'Gestioni'): 'Gestioni_V1_P',
    ('V1_PeriodoPrecedente', 'ConguaglioImponibile'): 'ConguaglioImponibile_V1_P',
    ('Gestioni_V1_P', 'GestPensionistica'): 'GestPensionistica_V1_P',
    ('Gestioni_V1_P', 'GestPrevidenziale'): 'GestPrevidenziale_V1_P',
    ('Gestioni_V1_P', 'GestCredito'): 'GestCredito_V1_P',
    ('Gestioni_V1_P', 'ENPDEP'): 'ENPDEP_V1_P',
    ('Gestioni_V1_P', 'ENAM'): 'ENAM_V1_P',
    ('PartTimePA', 'PercPartTime'): 'PercPartTimePA',
    ('F1_Ammortamento', 'AltroEnteVersante'): 'AltroEnteVersante_F1_Amm',
    ('E1_FondoPensioneCompl', 'AltroEnteVersante'): 'AltroEnteVersante_E1_F',
    ('DatiPosContribIscritto', 'Cessazione'): 'Cessazione_DPCI',
    ('DatiRetributivi', 'Settimana'): 'SettimanaRetr',
    ('DatiRetributivi', 'DifferenzeAccredito'): 'DifferenzeAccreditoRetr',
    ('DatiRetributivi', 'Giorno'): 'GiornoRetr',
    ('DatiRetributiviMesePrecedente', 'Settimana'): 'SettimanaRetrMP',
    ('DatiRetributiviMesePrecedente', 'DifferenzeAccredito'): 'DifferenzeAccreditoRetrMP',
    ('DatiRetributiviMesePrecedente', 'Giorno'): 'GiornoRetrMP',
    ('LavDomicilio', 'Settimana'): 'SettimanaDomic',
    ('LavDomicilio', 'DifferenzeAccredito'): 'DifferenzeAccreditoDomic',
    ('Adesione', 'CodFondo'): 'Adesione_CodFondo',
    ('Adesione', 'NumDip'): 'Adesione_NumDip',
    # Il calendario del 2011 ha i suoi nomi, distinti da quelli dei giorni delle retribuzioni.
    ('Giorno2011', 'GG'): 'GG_2011',
    ('Giorno2011', 'Lavorato'): 'Lavorato_2011',
# Settimane: figli con il suffisso della settimana.
    ('SettimanaRetr', 'IdSettimana'): 'IdSettimanaRetr',
    ('SettimanaRetr', 'TipoCopertura'): 'TipoCoperturaRetr',
    ('SettimanaRetr', 'CodiceEvento'): 'CodiceEventoSettRetr',
    ('SettimanaRetrMP', 'IdSettimana'): 'IdSettimanaRetrMP',
    ('SettimanaRetrMP', 'TipoCopertura'): 'TipoCoperturaRetrMP',
    ('SettimanaRetrMP', 'CodiceEvento'): 'CodiceEventoSettRetrMP',
    ('SettimanaDomic', 'IdSettimana'): 'IdSettimanaDomic',
    ('SettimanaDomic', 'TipoCopertura'): 'TipoCoperturaDomic',
    ('SettimanaDomic', 'CodiceEvento'): 'CodiceEventoSettDomic',
    ('SettimanaCIG', 'CodiceEventoCIG'): 'CodiceEventoSettCIG',
# Differenze di accredito.
    ('DifferenzeAccreditoRetr', 'CodiceEvento'): 'CodiceEventoDiffRetr',
    ('DifferenzeAccreditoRetr', 'DiffAccredito'): 'DiffAccreditoRetr',
    ('DifferenzeAccreditoRetr', 'SettAccredito'): 'SettAccreditoRetr',
    ('DifferenzeAccreditoRetr', 'GiorniAccredito'): 'GiorniAccreditoRetr',
    ('DifferenzeAccreditoRetrMP', 'CodiceEvento'): 'CodiceEventoDiffRetrMP',
    ('DifferenzeAccreditoRetrMP', 'DiffAccredito'): 'DiffAccreditoRetrMP',
    ('DifferenzeAccreditoRetrMP', 'SettAccredito'): 'SettAccreditoRetrMP',
    ('DifferenzeAccreditoRetrMP', 'GiorniAccredito'): 'GiorniAccreditoRetrMP',
    ('DifferenzeAccreditoDomic', 'CodiceEvento'): 'CodiceEventoDiffDomic',
    ('DifferenzeAccreditoDomic', 'DiffAccredito'): 'DiffAccreditoDomic',
    ('DifferenzeAccreditoDomic', 'SettAccredito'): 'SettAccreditoDomic',
    ('DifferenzeAccreditoDomic', 'GiorniAccredito'): 'GiorniAccreditoDomic',
# Contribuzione estera.
    ('Partita', 'Imponibile'): 'ImponibilePart',
# Preavviso.
    ('Preavviso', 'Imponibile'): 'ImponibilePreav',
    ('Preavviso', 'NumSettimane'): 'NumSettimanePreav',
    ('Preavviso', 'NumGiorni'): 'NumGiorniPreav',
    ('Preavviso', 'SettimaneUtili'): 'SettimaneUtiliPreav',
    ('Preavviso', 'GiorniUtili'): 'GiorniUtiliPreav',
    ('Preavviso', 'Dal'): 'DalPreav',
    ('Preavviso', 'Al'): 'AlPreav',
    ('PreavvisoMesePrecedente', 'Dal'): 'DalPreavMP',
    ('PreavvisoMesePrecedente', 'Al'): 'AlPreavMP',
    ('PreavvisoMesePrecedente', 'Imponibile'): 'ImponibilePreavMP',
    ('PreavvisoMesePrecedente', 'NumSettimane'): 'NumSettimanePreavMP',
    ('PreavvisoMesePrecedente', 'NumGiorni'): 'NumGiorniPreavMP',
    ('PreavvisoMesePrecedente', 'SettimaneUtili'): 'SettimaneUtiliPreavMP',
    ('PreavvisoMesePrecedente', 'GiorniUtili'): 'GiorniUtiliPreavMP',
# Liste della pubblica amministrazione.
    ('ListaPosPA', 'FormaGiuridica'): 'FormaGiuridica_LPPA',
    ('EnteAppartenenza', 'FormaGiuridica'): 'FormaGiuridica_EA',
    ('AltriImportiDovuti_Z2', 'AnnoMese'): 'AnnoMese_AID_Z2',
# Eventi del calendario giornaliero: le sezioni della scelta per codice evento.
    ('EventoGiorn', 'IdentEventoCIG'): 'IdentEventoCIG_GG',
    ('EventoGiorn', 'NumApprovazioneASOCred'): 'NumApprovazioneASOCred_GG',
    ('EventoGiornMP', 'IdentEventoCIG'): 'IdentEventoCIG_GG_MP',
    ('EventoGiornMP', 'NumApprovazioneASOCred'): 'NumApprovazioneASOCred_GG_MP',
    ('EventoGiornMP', 'InfoAggEvento'): 'InfoAggEvento_MP',
    ('IdentEventoCIG_GG_MP', 'TipoEventoCIG'): 'TipoEventoCIGMP',
    ('InfoAggEvento_MP', 'TipoInfoAggEvento'): 'TipoInfoAggEvento',
# Fondo INPS del TFR: gli importi corrente e pregresso, distinti da quelli della tesoreria.
    ('MeseFONDINPS', 'ImportoCorrente'): 'ImportoCorrenteFI',
    ('MeseFONDINPS', 'ImportoPregresso'): 'ImportoPregressoFI',
# Convenzioni bilaterali: l'importo di ogni riga con il suo periodo.
    ('Conv', 'Importo'): 'ImportoConv',
    ('ImportoConv', 'Periodo'): 'PeriodoConv',
# Informazioni aggiuntive sulle causali contributive.
    ('InfoAggCausaliContrib', 'AnnoMeseRif'): 'AnnoMeseRifIA',
    ('IdentMotivoUtilizzoCausale_TK', 'TipoIdentMotivoUtilizzo'): 'TipoIdentMotivoUtilizzo_TK',
    ('IdentMotivoUtilizzoCausale_CF', 'TipoIdentMotivoUtilizzo'): 'TipoIdentMotivoUtilizzo_CF',
}

# Elementi ripetuti che il gestore conosce come sezioni distinte, una per occorrenza.
SDOPPIATI = {
    # I due enti del servizio presso altra amministrazione, le quattro maggiorazioni della
    # gestione pensionistica del dipendente pubblico, i tre appaltatori di un appalto.
    ('ServizioPressoAltraAmministrazione', 'Amministrazione'): ['Amministrazione1',
                                                                'Amministrazione2'],
    ('GestPensionistica', 'Maggiorazione'): ['Maggiorazione_GPen1', 'Maggiorazione_GPen2',
                                             'Maggiorazione_GPen3', 'Maggiorazione_GPen4'],
    ('GestPensionistica_V1_P', 'Maggiorazione'): ['Maggiorazione_GPen1', 'Maggiorazione_GPen2',
                                                  'Maggiorazione_GPen3', 'Maggiorazione_GPen4'],
    ('Appalto', 'CFAppaltatore'): ['CFAppaltatore1', 'CFAppaltatore2', 'CFAppaltatore3'],
    ('DatiMese', 'Maggiorazione'): ['Maggiorazione1', 'Maggiorazione2'],
    ('DatiMeseMP', 'Maggiorazione'): ['MaggiorazioneMP1', 'MaggiorazioneMP2'],
    ('CIGPregressa', 'DifferenzeAccreditoCIG'): ['DifferenzeAccreditoCIG1',
                                                    'DifferenzeAccreditoCIG2'],
    # Il ticket del flusso CIG e l'identificativo della riga di informazioni aggiuntive.
    ('InfoAggCausaliContrib', 'IdentMotivoUtilizzoCausale'): ['IdentMotivoUtilizzoCausale_TK',
                                                              'IdentMotivoUtilizzoCausale_CF'],
}

# Legami (record di lavoro, campo) per percorso finale di nomi di sezione.
LEGAMI = {
    ('Appalto', 'IdentAppalto'): (9, 'TRVAPPIDENTIF'),
    ('Appalto', 'CFAppaltatore1'): (9, 'TRVAPPCODFIS1'),
    ('Appalto', 'CFAppaltatore2'): (9, 'TRVAPPCODFIS2'),
    ('Appalto', 'CFAppaltatore3'): (9, 'TRVAPPCODFIS3'),
    ('ASOCredApprovata', 'NumApprovazioneASOCred'): (12, 'TDAASONUM'),
    ('CongASOCredADebito', 'CongASOCredImpAdd'): (12, 'TDAASODEBIMP'),
    ('CongASOCredACredito', 'CongASOCredImporto'): (12, 'TDAASOCREIMP'),
    ('DatiMittente', 'CFPersonaMittente'): (8, 'CDCFRESPTRAS'),
    ('DatiMittente', 'RagSocMittente'): (8, 'CDRAG'),
    ('DatiMittente', 'CFMittente'): (8, 'CDCF_PI'),
    ('DatiMittente', 'CFSoftwarehouse'): (8, 'CDCF_PI_SH'),
    ('DatiMittente', 'SedeINPS'): (8, 'CDSEDEINPS'),
    ('DatiMittente', 'Tipo'): (8, 'CED_TIPO_MITTENTE'),
    ('Azienda', 'CFAzienda'): (3, 'ATCODFIS'),
    ('Azienda', 'RagSocAzienda'): (3, 'ATRAG'),
    ('PosContributiva', 'Matricola'): (3, 'ATMATRINPS'),
    ('ListaPosPA', 'PRGAZIENDA'): (3, 'ATPRGAZIENDA'),
    ('ListaPosPA', 'CFRappresentanteFirmatario'): (3, 'ATCFRAPPFIRM'),
    ('ListaPosPA', 'ISTAT'): (3, 'AT_FRCOATECO7A'),
    ('ListaPosPA', 'FormaGiuridica_LPPA'): (3, 'AT_EAFORMGIURU'),
    ('DenunciaIndividuale', 'CFLavoratore'): (4, 'MTCFDIP'),
    ('DenunciaIndividuale', 'Cognome'): (4, 'MTCOGN'),
    ('DenunciaIndividuale', 'Nome'): (4, 'MTNOME'),
    ('Collaboratore', 'CFCollaboratore'): (4, 'MTCFDIP'),
    ('Collaboratore', 'Cognome'): (4, 'MTCOGN'),
    ('Collaboratore', 'Nome'): (4, 'MTNOME'),
    ('D0_DenunciaIndividuale', 'CFLavoratore'): (19, 'MTCFDIP'),
    ('D0_DenunciaIndividuale', 'Cognome'): (19, 'MTCOGN'),
    ('D0_DenunciaIndividuale', 'Nome'): (19, 'MTNOME'),
    ('DatiPrevCompl', 'SilenzioAssenso'): (19, 'DM1_D0FLAGTFR'),
    ('DatiPrevCompl', 'GiornoOpzioneTFR'): (19, 'DM1_D0DATATFR'),
    ('DatiPrevCompl', 'CodTipoIscrFondoPrevCompl'): (19, 'DM1_PCCODTIP'),
    ('DatiSedeLavoro', 'CodiceComune'): (19, 'DM1_SLCODCOM'),
    ('DatiSedeLavoro', 'CAP'): (19, 'DM1_SLCAP'),
    ('EnteAppartenenza', 'CFAzienda'): (19, 'DM1_FRPARIVAA'),
    ('EnteAppartenenza', 'PRGAZIENDA'): (19, 'DM1_EAPRGAZI'),
    ('EnteAppartenenza', 'ISTAT'): (19, 'DM1_FRCOATECO7A'),
    ('EnteAppartenenza', 'RagSocAzienda'): (19, 'DM1_FRRAGA'),
    ('EnteAppartenenza', 'FormaGiuridica_EA'): (19, 'DM1_EAFORMGIURU'),
    ('SedeServizio', 'CFAzienda'): (19, 'DM1_FRPARIVAS'),
    ('SedeServizio', 'PRGAZIENDA'): (19, 'DM1_SSPRGAZI'),
    ('SedeServizio', 'IdMEF-SPT'): (19, 'DM1_FRCODIDSPTS'),
    ('SedeServizio', 'RagSocAzienda'): (19, 'DM1_FRRAGS'),
    ('E0_PeriodoNelMese', 'NumMensilita_E0_P'): (20, 'DM2_NUMMENS'),
    ('V1_PeriodoPrecedente', 'NumMensilita_V1_P'): (20, 'DM2_NUMMENS'),
    ('AltriImportiDovuti_Z2', 'AnnoMese_AID_Z2'): (22, 'DMB_Z2ANNORIF'),
    ('AltriImportiDovuti_Z2', 'Gestione'): (22, 'DMB_Z2CASSA'),
    ('AltriImportiDovuti_Z2', 'TipologiaDovuto'): (22, 'DMB_Z2TIPOLVERS'),
    ('AltriImportiDovuti_Z2', 'ImportoDovuto'): (22, 'DMB_Z2IMPORTO'),
    ('AltriImportiDovuti_Z2', 'TipoOperazione'): (22, 'DMB_TIPOPERAZ'),
    ('AltriImportiDovuti_Z2', 'TipoEvento'): (22, 'DMB_TIPEVENTO'),
    ('AltriImportiAConguaglio', 'TipologiaConguaglio'): (22, 'DMB_TIPCONG'),
    ('AltriImportiAConguaglio', 'ImportoConguagliato'): (22, 'DMB_Z2IMPORTO'),
    ('InfoAggCausaliContrib', 'CodiceCausale'): (36, 'TRVKINFOCAUS'),
    ('InfoAggCausaliContrib', 'IdentMotivoUtilizzoCausale_CF'): (36, 'TRVKINFOID'),
    ('InfoAggCausaliContrib', 'AnnoMeseRifIA'): (36, 'TRVKINFOANNO'),
    ('InfoAggCausaliContrib', 'BaseRif'): (36, 'TRVKINFOBASE'),
    ('InfoAggCausaliContrib', 'ImportoAnnoMeseRif'): (36, 'TRVKINFOIMP'),
    ('DenIndivPosSportSpet', 'CodiceFiscaleLavoratore'): (23, 'MTCFDIP'),
    ('DenIndivPosSportSpet', 'Cognome'): (23, 'MTCOGN'),
    ('DenIndivPosSportSpet', 'Nome'): (23, 'MTNOME'),
    ('PosAgri', 'CIDA'): (26, 'DMAGD_SOMCIDA'),
    ('PosAgri', 'TipoManodopera'): (26, 'DMAGD_TIPMAN'),
    ('DenunciaAgriIndividuale', 'CodiceFiscaleLavoratore'): (26, 'MTCFDIP'),
    ('DenunciaAgriIndividuale', 'Cognome'): (26, 'MTCOGN'),
    ('DenunciaAgriIndividuale', 'Nome'): (26, 'MTNOME'),
    ('DenunciaAgriAziendale', 'QuadraturaNumLav'): (3, 'ATDANUMLAV'),
    ('DenunciaAziendale', 'NumLavoratori'): (3, 'ATDANUMLAV'),
    ('DenunciaAziendale', 'ForzaAziendale'): (3, 'ATDAFORAZI'),
    ('DatiQuadraturaRetrContr', 'NumDenIndiv'): (3, 'ATDADATQUANUM'),
    ('DatiQuadraturaRetrContr', 'TotaleADebito'): (3, 'ATDADATQUADEB'),
    ('DatiQuadraturaRetrContr', 'TotaleACredito'): (3, 'ATDADATQUACRE'),
    ('DenunciaAziendale', 'TrattQuotaLav'): (3, 'ATDATRQUOLAV'),
    ('ListaCollaboratori', 'CAP'): (3, 'AT_CODICE_ANAGRAFICO'),
    ('ListaCollaboratori', 'ISTAT'): (3, 'AT_CODICE_ANAGRAFICO_2'),
    ('Collaboratore', 'TipoRapporto'): (4, 'MT_TIPO_RAPPORTO'),
    ('Collaboratore', 'Aliquota'): (4, 'MT_ALIQUOTA_COLLABORATORE'),
    ('DenunciaIndividuale', 'Qualifica1'): (4, 'MT_TIPO_LAVORATORE'),
    ('DenunciaIndividuale', 'Qualifica2'): (4, 'MTDQUAL2'),
    ('DenunciaIndividuale', 'Qualifica3'): (4, 'MT_TEMPO_DETERMINATO'),
    ('DenunciaIndividuale', 'TipoContribuzione'): (4, 'MTDTIPCON'),
    ('DenunciaIndividuale', 'CodiceComune'): (4, 'MT_COMUNE'),
    ('DenunciaIndividuale', 'CodiceContratto'): (4, 'MT_CONTRATTO'),
    ('DenunciaIndividuale', 'TipoCodiceContratto'): (4, 'MT_TIPO_CODICE_CONTRATTO'),
    ('DenunciaIndividuale', 'OrarioContrattuale'): (4, 'MTDORACON'),
    ('DenunciaIndividuale', 'PercPartTime'): (4, 'MTDPERCPT'),
    ('DenunciaIndividuale', 'PercPartTimeMese'): (4, 'MTDPERCPTM'),
    ('DenunciaIndividuale', 'NumMensilita'): (4, 'MTDNUMMENS'),
    ('Assunzione', 'GiornoAssunzione'): (4, 'MTDASSGG'),
    ('Assunzione', 'TipoAssunzione'): (4, 'MTDASSTIP'),
    ('Cessazione', 'GiornoCessazione'): (4, 'MTDCESSGG'),
    ('Cessazione', 'TipoCessazione'): (4, 'MTDCESSTIP'),
    ('MesePrecedente', 'OrarioContrattualeMP'): (5, 'TRMP_ORACON'),
    ('MesePrecedente', 'PercPartTimeMP'): (5, 'TRMP_PERCPT'),
    ('MesePrecedente', 'PercPartTimeMeseMP'): (5, 'TRMP_PERCPTM'),
    ('MesePrecedente', 'NumMensilitaMP'): (5, 'TRMP_NUMMENS'),
    ('DatiRetributivi', 'TipoLavoratore'): (5, 'TRRTIPLAV'),
    ('DatiRetributivi', 'TipoLavStat'): (5, 'TRRTIPLAVSTA'),
    ('DatiRetributivi', 'Imponibile'): (5, 'TRRIMPONIB_C'),
    ('DatiRetributivi', 'Contributo'): (5, 'TR_CONTRIBUTO'),
    ('DatiRetributivi', 'RetribTeorica'): (5, 'TRRRETRTEOR'),
    ('DatiRetributivi', 'OreLavorabili'): (5, 'TRRORELAV'),
    ('DatiRetributivi', 'GiorniRetribuiti'): (5, 'TRRGGRETR'),
    ('DatiRetributivi', 'GiorniContribuiti'): (5, 'TRRGIOCON'),
    ('DatiRetributivi', 'OreContribuite'): (5, 'TRRORECON'),
    ('DatiRetributivi', 'SettimaneUtili'): (5, 'TRRSETTUTI'),
    ('SettimanaRetr', 'IdSettimanaRetr'): (5, 'TRPROSET1'),
    ('SettimanaRetr', 'TipoCoperturaRetr'): (5, 'TRTIPCOP1'),
    ('SettimanaRetr', 'CodiceEventoSettRetr'): (5, 'TRCODEVE1_1'),
    ('SettimanaRetrMP', 'IdSettimanaRetrMP'): (5, 'TRPROSET1'),
    ('SettimanaRetrMP', 'TipoCoperturaRetrMP'): (5, 'TRTIPCOP1'),
    ('SettimanaRetrMP', 'CodiceEventoSettRetrMP'): (5, 'TRCODEVE1_1'),
    ('SettimanaDomic', 'IdSettimanaDomic'): (5, 'TRPROSET1'),
    ('SettimanaDomic', 'TipoCoperturaDomic'): (5, 'TRTIPCOP1'),
    ('SettimanaDomic', 'CodiceEventoSettDomic'): (5, 'TRCODEVE1_1'),
    ('SettimanaCIG', 'IdSettimanaCIG'): (5, 'TRPROSET1'),
    ('SettimanaCIG', 'TipoCoperturaCIG'): (5, 'TRTIPCOP1'),
    ('SettimanaCIG', 'CodiceEventoSettCIG'): (5, 'TRCODEVE1_1'),
    ('DifferenzeAccreditoRetr', 'CodiceEventoDiffRetr'): (5, 'TRACCEVE1'),
    ('DifferenzeAccreditoRetr', 'DiffAccreditoRetr'): (5, 'TRACCDIF1'),
    ('DifferenzeAccreditoRetr', 'SettAccreditoRetr'): (5, 'TRACCSET1'),
    ('DifferenzeAccreditoRetr', 'GiorniAccreditoRetr'): (5, 'TRACCSET1'),
    ('DifferenzeAccreditoRetrMP', 'CodiceEventoDiffRetrMP'): (5, 'TRACCEVE1'),
    ('DifferenzeAccreditoRetrMP', 'DiffAccreditoRetrMP'): (5, 'TRACCDIF1'),
    ('DifferenzeAccreditoRetrMP', 'SettAccreditoRetrMP'): (5, 'TRACCSET1'),
    ('DifferenzeAccreditoRetrMP', 'GiorniAccreditoRetrMP'): (5, 'TRACCSET1'),
    ('DifferenzeAccreditoDomic', 'CodiceEventoDiffDomic'): (5, 'TRACCEVE1'),
    ('DifferenzeAccreditoDomic', 'DiffAccreditoDomic'): (5, 'TRACCDIF1'),
    ('DifferenzeAccreditoDomic', 'SettAccreditoDomic'): (5, 'TRACCSET1'),
    ('DifferenzeAccreditoDomic', 'GiorniAccreditoDomic'): (5, 'TRACCSET1'),
    ('Partita', 'TipoContribuzioneEstero'): (6, 'TPESTTIP1'),
    ('Partita', 'ImponibilePart'): (6, 'TPESTIMPONIB1'),
    ('ImponibilePart', 'TipoImp'): (6, 'TPESTTIPIMP1'),
    ('Partita', 'ContributoEstero'): (6, 'TPESTCONEST1'),
    ('Preavviso', 'ImponibilePreav'): (6, 'TPPREIMPONIB'),
    ('Preavviso', 'DalPreav'): (6, 'TPPREDAL'),
    ('Preavviso', 'AlPreav'): (6, 'TPPREAL'),
    ('Preavviso', 'NumGiorniPreav'): (6, 'TPPRENGG1'),
    ('Preavviso', 'AnnoPrea'): (6, 'TPPREANNO1'),
    ('PreavvisoMesePrecedente', 'ImponibilePreavMP'): (6, 'TPPREIMPONIB'),
    ('PreavvisoMesePrecedente', 'DalPreavMP'): (6, 'TPPREDAL'),
    ('PreavvisoMesePrecedente', 'AlPreavMP'): (6, 'TPPREAL'),
    ('PreavvisoMesePrecedente', 'NumGiorniPreavMP'): (6, 'TPPRENGG1'),
    ('PreavvisoMesePrecedente', 'AnnoPreaMP'): (6, 'TPPREANNO1'),
    ('Preavviso', 'NumSettimanePreav'): (6, 'TPPRENSET'),
    ('Preavviso', 'SettimaneUtiliPreav'): (6, 'TPPRESETTUTI'),
    ('PreavvisoMesePrecedente', 'NumSettimanePreavMP'): (6, 'TPPRENSET'),
    ('PreavvisoMesePrecedente', 'SettimaneUtiliPreavMP'): (6, 'TPPRESETTUTI'),
    ('ContribAssistContrattuale', 'CodAssociazione'): (12, 'DA_CODICE_QV'),
    ('ContribAssistContrattuale', 'ImportoContributo'): (12, 'DA_IMPORTO_QV'),
    ('VersTFR', 'CausaleVersTFR'): (12, 'DA_CODICE_VT'),
    ('VersTFR', 'ImportoVersTFR'): (12, 'DA_IMPORTO_VT'),
    ('RecuperoTFR', 'CausaleRecTFR'): (12, 'DA_CODICE_RT'),
    ('RecuperoTFR', 'ImportoRecTFR'): (12, 'DA_IMPORTO_RT'),
    ('VersPensBancari', 'CausaleVersPens'): (12, 'DA_CODICE_BV'),
    ('VersPensBancari', 'ImportoVersPens'): (12, 'DA_IMPORTO_BV'),
    ('RecuperoPensBancari', 'CausaleRecPens'): (12, 'DA_CODICE_BR'),
    ('RecuperoPensBancari', 'ImportoRecPens'): (12, 'DA_IMPORTO_BR'),
    ('AltrePartiteADebito', 'CausaleADebito'): (12, 'DA_CODICE_AD'),
    ('AltrePartiteADebito', 'NumGG'): (12, 'DA_GIORNI_AD'),
    ('AltrePartiteADebito', 'NumDip'): (12, 'DA_NUMERO_AD'),
    ('AltrePartiteADebito', 'Retribuzione'): (12, 'DA_BASE_AD'),
    ('AltrePartiteADebito', 'SommaADebito'): (12, 'DA_IMPORTO_AD'),
    ('RecuperoPrestFondiSol', 'CausaleRecPrest'): (12, 'DA_CODICE_RS'),
    ('RecuperoPrestFondiSol', 'ImportoRecPrest'): (12, 'DA_IMPORTO_RS'),
    ('AltrePartiteACredito', 'CausaleACredito'): (12, 'DA_CODICE_AC'),
    ('AltrePartiteACredito', 'SommaACredito'): (12, 'DA_IMPORTO_AC'),
    ('CIGAutorizzata', 'NumAutorizzazione'): (12, 'TDACIGAUT'),
    ('CongCIGOADebito', 'CongCIGOCausAdd'): (17, 'CIG_CODICE_AD'),
    ('CongCIGOADebito', 'CongCIGOImpAdd'): (17, 'CIG_IMPORTO_AD'),
    ('CongCIGOACredito', 'CongCIGOImporto'): (12, 'TDACIGIMP'),
    ('CongCIGOAltre', 'CongCIGOAltCaus'): (17, 'CIG_CODICE_AC'),
    ('CongCIGOAltre', 'CongCIGOAltImp'): (17, 'CIG_IMPORTO_AC'),
    ('CongCIGSADebito', 'CongCIGSCausAdd'): (17, 'CIG_CODICE_AD'),
    ('CongCIGSADebito', 'CongCIGSImpAdd'): (17, 'CIG_IMPORTO_AD'),
    ('CongCIGSACredito', 'CongCIGSImporto'): (12, 'TDACIGIMP'),
    ('CongCIGSAltre', 'CongCIGSAltCaus'): (17, 'CIG_CODICE_AC'),
    ('CongCIGSAltre', 'CongCIGSAltImp'): (17, 'CIG_IMPORTO_AC'),
    ('CongCIGDADebito', 'CongCIGDCausAdd'): (17, 'CIG_CODICE_AD'),
    ('CongCIGDADebito', 'CongCIGDImpAdd'): (17, 'CIG_IMPORTO_AD'),
    ('CongCIGDACredito', 'CongCIGDImporto'): (12, 'TDACIGIMP'),
    ('CongCIGDAltre', 'CongCIGDAltCaus'): (17, 'CIG_CODICE_AC'),
    ('CongCIGDAltre', 'CongCIGDAltImp'): (17, 'CIG_IMPORTO_AC'),
    ('CongFSolADebito', 'CongFSolCausaleADebito'): (17, 'CIG_CODICE_AD'),
    ('CongFSolADebito', 'CongFSolImportoADebito'): (17, 'CIG_IMPORTO_AD'),
    ('CongFSolACredito', 'CongFSolCausaleACredito'): (17, 'CIG_CODICE_AC'),
    ('CongFSolACredito', 'CongFSolImportoACredito'): (17, 'CIG_IMPORTO_AC'),
    ('VarRetributive', 'AnnoMeseVarRetr'): (9, 'TRV_ANNO'),
    ('CIGPregressa', 'AnnoMeseCIG'): (5, 'TRCANNO'),
    ('MesePrecedente', 'AnnoMeseMP'): (5, 'TRMP_ANNO'),
    # Contribuzione aggiuntiva e fondo integrativo (record 5, i totali delle quadrature).
    ('Contrib1PerCento', 'ImponibileCtrAgg'): (5, 'TRCAIMP'),
    ('Contrib1PerCento', 'ContribAggCorrente'): (5, 'TRCACONTR'),
    ('Regolarizz1PerCento', 'ContribAggRegolarizz'): (5, 'TRCACONTRREG'),
    ('Regolarizz1PerCento', 'RecuperoAggRegolarizz'): (5, 'TRCARECREG'),
    ('FondoIntegrativo', 'ImponibileFondoIntegr'): (5, 'TRFONINTIMP'),
    ('FondoIntegrativo', 'ContributoFondoIntegr'): (5, 'TRFONINTCON'),
    # Conguagli individuali: le indennita' del mese (record 5) e le righe di tele_rv (record 9).
    ('MalADebito', 'CausaleVersMal'): (9, 'TRVMALDEBCAU'),
    ('MalADebito', 'ImportoVersMal'): (9, 'TRVMALDEBIMP'),
    ('MalACredito', 'IndennitaMalattia'): (5, 'TRMALCREIND'),
    ('MalACredito', 'IndennitaMalattia87-88'): (5, 'TRMALCREIND2'),
    ('MalACredAltre', 'CausaleRecMal'): (9, 'TRVMALCRECAU'),
    ('MalACredAltre', 'ImportoRecMal'): (9, 'TRVMALCREIMP'),
    ('MatADebito', 'CausaleVersMat'): (9, 'TRVMATDEBCAU'),
    ('MatADebito', 'ImportoVersMat'): (9, 'TRVMATDEBIMP'),
    ('MatACredito', 'IndMat1Fascia'): (5, 'TRMATCREINDFAS1'),
    ('MatACredito', 'IndMat2Fascia'): (5, 'TRMATCREINDFAS2'),
    ('MatACredito', 'IndCongedoParentale'): (5, 'TRMATCREINDPAR'),
    ('MatACredito', 'IndAllattamento'): (5, 'TRMATCREINDALL'),
    ('MatACredAltre', 'CausaleRecMat'): (9, 'TRVMATCRECAU'),
    ('MatACredAltre', 'ImportoRecMat'): (9, 'TRVMATCREIMP'),
    ('ANFADebito', 'CausaleRestituzANF'): (9, 'TRVANFDEBCAU'),
    ('ANFADebito', 'ImportoRestituzANF'): (9, 'TRVANFDEBIMP'),
    ('ANFACredito', 'AssegniCorrenti'): (5, 'TRANFCREASSCOR'),
    ('ANFACredAltre', 'CausaleRecANF'): (9, 'TRVANFCRECAU'),
    ('ANFACredAltre', 'ImportoRecANF'): (9, 'TRVANFCREIMP'),
    ('CIGOrdADebito', 'CausaleContrAddCIGO'): (9, 'TRVCODEBCAU'),
    ('CIGOrdADebito', 'ImportoContrAddCIGO'): (9, 'TRVCODEBIMP'),
    ('CIGOrdACredito', 'IndOrdinaria'): (5, 'TRCIGOCREIND'),
    ('CIGOACredAltre', 'CausaleCongCIGO'): (9, 'TRVCOCREACCAU'),
    ('CIGOACredAltre', 'ImportoCongCIGO'): (9, 'TRVCOCREACIMP'),
    ('CIGStraordADebito', 'CausaleContrAddCIGS'): (9, 'TRVCSDEBCAU'),
    ('CIGStraordADebito', 'ImportoContrAddCIGS'): (9, 'TRVCSDEBIMP'),
    ('CIGStraordACredito', 'IndStraordinaria'): (5, 'TRCIGSCREIND'),
    ('CIGSACredAltre', 'CausaleCongCIGS'): (9, 'TRVCSCREACCAU'),
    ('CIGSACredAltre', 'ImportoCongCIGS'): (9, 'TRVCSCREACIMP'),
    ('CIGSDatiStat', 'CausaleStatCIGS'): (9, 'TRVCDSCAU'),
    ('CIGSDatiStat', 'NumOreStatCIGS'): (9, 'TRVCDSORE'),
    ('CIGSDatiStat', 'ImponibileStatCIGS'): (9, 'TRVCDSIMP'),
    ('LavPensTrattenuta', 'QuotaFPLD'): (5, 'TRPENQUOFPLD'),
    ('FondiDiversi', 'CausaleTrattPens'): (9, 'TRVPENTRACAU'),
    ('FondiDiversi', 'ImportoTrattPens'): (9, 'TRVPENTRAIMP'),
    ('LavPensRimborso', 'ImportoRimborso'): (5, 'TRPENIMPRIM'),
    ('AltreADebito', 'NumGG'): (9, 'TRVALTDNUMGG'),
    ('AltreADebito', 'NumOre'): (9, 'TRVALTDNUMORE'),
    ('AltreADebito', 'AltroImponibile'): (9, 'TRVALTDALTIMP'),
    ('AltreADebito', 'ImportoADebito'): (9, 'TRVALTDIMPDEB'),
    ('AltreACredito', 'CausaleACredito'): (9, 'TRVALTCCAU'),
    ('AltreACredito', 'ImportoACredito'): (9, 'TRVALTCIMP'),
    # Misure compensative del TFR (righe "F" e "G" di tele_s, record 7).
    ('MisCompADebito', 'CausaleMCADeb'): (7, 'TSGTMCDEBCAU'),
    ('MisCompADebito', 'ImportoMCADeb'): (7, 'TSGTMCDEBIMP'),
    ('MisCompACredito', 'CausaleMCACred'): (7, 'TSGTMCCRECAU'),
    ('MisCompACredito', 'ImportoMCACred'): (7, 'TSGTMCCREIMP'),
    ('AltreADebito', 'CausaleADebito'): (9, 'TRVALTDCAU'),
    ('OreCongCIGO', 'NumAutorizzCIGO'): (9, 'TRVCOCREDANUM'),
    ('OreCongCIGO', 'NumOreCIGO'): (9, 'TRVCOCREDAORE'),
    ('OreCongCIGS', 'NumAutorizzCIGS'): (9, 'TRVCSCREDANUM'),
    ('OreCongCIGS', 'NumOreCIGS'): (9, 'TRVCSCREDAORE'),
    # Rappresentanza sindacale (righe "SN" di tele_da, record 12).
    ('ContrattoRS', 'AnnoMeseRS'): (12, 'TDASINANNO'),
    ('ContrattoRS', 'CodContrattoRS'): (12, 'TDASINCONTR'),
    ('ContrattoRS', 'CodFederazSindRS'): (12, 'TDASINFEDER'),
    ('ContrattoRS', 'NumIscrittiRS'): (12, 'TDASINNUM'),
    ('ContrattoRS', 'NumIscrittiRSA'): (12, 'TDASINNUMRSA'),
    # Incentivi (righe "V" di tele_rv), recuperi del premio di risultato 2011 e QUIR finanziata
    # liquidata (righe "L" e "Q" di tele_s).
    ('Incentivo', 'TipoIncentivo'): (9, 'TRVINCTIP'),
    ('Incentivo', 'CodEnteFinanziatore'): (9, 'TRVINCCODENT'),
    ('Incentivo', 'ImportoCorrIncentivo'): (9, 'TRVINCIMPCOR'),
    ('Incentivo', 'ImportoArrIncentivo'): (9, 'TRVINCIMPARR'),
    ('RecMensilePR', 'RecMensilePRAz'): (7, 'TSRPIMPAZI'),
    ('RecMensilePR', 'RecMensilePRTerr'): (7, 'TSRPIMPTER'),
    ('RecMensilePR', 'IdMese'): (7, 'TSRPMESE'),
    ('QUIRFinLiquidata', 'QUIRFinAnnoMese'): (7, 'TSQUIRFINLIQAN'),
    ('QUIRFinLiquidata', 'QUIRFinImporto'): (7, 'TSQUIRFINLIQIMP'),
    # Destinazione del TFR e mese di tesoreria (record 6, tele_p).
    ('DestinazioneTFR', 'TipoScelta'): (6, 'TPTFRTIPSCE'),
    ('DestinazioneTFR', 'DataScelta'): (6, 'TPSCEDESTFR'),
    ('ProfiloLav', 'IscrizPrevObbl'): (6, 'TPTFRISCPREVOBB'),
    ('ProfiloLav', 'IscrizPrevCompl'): (6, 'TPTFRISCPREVCOM'),
    ('SceltaTFR', 'FondoTesoreria'): (6, 'TPTFR_FT'),
    ('SceltaPrevCompl', 'DataAdesione'): (6, 'TPTFRDATADE'),
    ('SceltaPrevCompl', 'FormaPrevCompl'): (6, 'TPTFRCODCOV'),
    ('SceltaPrevCompl', 'TipoQuotaPrevCompl'): (6, 'TPTFRTIPQUO'),
    ('SceltaPrevCompl', 'MisuraPercPrevCompl'): (6, 'TPTFRMISPER'),
    ('MeseTFR', 'BaseCalcoloTFR'): (6, 'TPTFRBASCAL'),
    ('Contribuzione', 'ImportoCorrente'): (6, 'TPTFRIMPCOR'),
    ('Contribuzione', 'ImportoPregresso'): (6, 'TPTFRIMPPRE'),
    ('ImportoPregresso', 'AnnoMeseDal'): (6, 'TPTFRDECVERS'),
    ('ImportoPregresso', 'TipoImpPregCMT'): (6, 'TPTFRTIPIMP1'),
    # Il giorno del calendario (record 15) e il suo primo evento.
    ('GiornoRetr', 'GG'): (15, 'TCGGIORNO'),
    ('GiornoRetr', 'Lavorato'): (15, 'TCGLAV'),
    ('GiornoRetr', 'TipoCoperturaGiorn'): (15, 'TCGTIPCOP'),
    ('GiornoRetrMP', 'GGMP'): (15, 'TCGGIORNO'),
    ('GiornoRetrMP', 'LavoratoMP'): (15, 'TCGLAV'),
    ('GiornoRetrMP', 'TipoCoperturaGiornMP'): (15, 'TCGTIPCOP'),
    ('EventoGiorn', 'CodiceEventoGiorn'): (15, 'TCGEVE1COD'),
    ('EventoGiorn', 'NumOreEvento'): (15, 'TCGEVE1ORE'),
    ('EventoGiorn', 'IdentEventoCIG_GG'): (15, 'TCGEVE1ID'),
    ('IdentEventoCIG_GG', 'TipoEventoCIG'): (15, 'TCGEVE1TIP'),
    ('EventoGiorn', 'NumApprovazioneASOCred_GG'): (15, 'TCGEVE1ID'),
    ('EventoGiorn', 'InfoAggEvento'): (15, 'TCGEVE1ID'),
    ('InfoAggEvento', 'TipoInfoAggEvento'): (15, 'TCGEVE1TIP'),
    ('EventoGiornMP', 'CodiceEventoGiornMP'): (15, 'TCGEVE1COD'),
    ('EventoGiornMP', 'NumOreEventoMP'): (15, 'TCGEVE1ORE'),
    ('EventoGiornMP', 'IdentEventoCIG_GG_MP'): (15, 'TCGEVE1ID'),
    ('IdentEventoCIG_GG_MP', 'TipoEventoCIGMP'): (15, 'TCGEVE1TIP'),
    ('EventoGiornMP', 'NumApprovazioneASOCred_GG_MP'): (15, 'TCGEVE1ID'),
    ('EventoGiornMP', 'InfoAggEvento_MP'): (15, 'TCGEVE1ID'),
    ('InfoAggEvento_MP', 'TipoInfoAggEvento'): (15, 'TCGEVE1TIP'),
    # Le convenzioni bilaterali (righe "H" di tele_s, record 7).
    ('Conv', 'CodConv'): (7, 'TSCBCOD'),
    ('Conv', 'ImportoConv'): (7, 'TSCBIMP'),
    ('ImportoConv', 'PeriodoConv'): (7, 'TSCBANNO'),
    # Dati del lavoratore che il prospetto del lavoratore tiene e il file riporta.
    ('RecapitiLav', 'EmailLav'): (4, 'MTDEMAIL'),
    ('RecapitiLav', 'TelLav'): (4, 'MTDTELABIT'),
    ('RecapitiLav', 'CellLav'): (4, 'MTDTELCELL'),
    ('InquadramentoLavVariaz', 'Qualifica1'): (4, 'MTDQUAL1_V'),
    ('InquadramentoLavVariaz', 'Qualifica2'): (4, 'MTDQUAL2_V'),
    ('InquadramentoLavVariaz', 'Qualifica3'): (4, 'MTDQUAL3_V'),
    ('InquadramentoLavVariaz', 'TipoContribuzione'): (4, 'MTDTIPCON_V'),
    ('DenunciaIndividuale', 'RegimePost95'): (4, 'MTREGPOST95'),
    ('DenunciaIndividuale', 'TipoApprendistato'): (4, 'MTDTIPAPPR'),
    ('DenunciaIndividuale', 'Cittadinanza'): (4, 'MTCITTAD'),
    ('DenunciaIndividuale', 'QualProf'): (4, 'MTDQUAPROIST'),
    ('DenunciaIndividuale', 'TipoPaga'): (4, 'MTDTIPPAG'),
    ('DenunciaIndividuale', 'DivisoreOrarioContr'): (4, 'MTDDIVORACON'),
    ('DenunciaIndividuale', 'OrarioGiornMedioContrattuale'): (4, 'MTDORAGMCON'),
    ('DenunciaIndividuale', 'TipoApplCongedoParOre'): (4, 'MTTIPCONGEHH'),
    ('DenunciaIndividuale', 'MonteOreGiornEquivalente'): (4, 'MTDMORESGL'),
    ('DenunciaIndividuale', 'TipoRetrMal'): (4, 'MTDTRATRETR'),
    ('Assunzione', 'MatricolaProvenienza'): (4, 'MTDASSMATR'),
    # I gemelli del mese precedente.
    ('InquadramentoLavMP', 'MatricolaMP'): (5, 'TRMP_INQMATR'),
    ('InquadramentoLavMP', 'Qualifica1MP'): (5, 'TRMP_INQQUA1'),
    ('InquadramentoLavMP', 'Qualifica2MP'): (5, 'TRMP_INQQUA2'),
    ('InquadramentoLavMP', 'Qualifica3MP'): (5, 'TRMP_INQQUA3'),
    ('InquadramentoLavMP', 'TipoContribuzioneMP'): (5, 'TRMP_INQTIPCON'),
    ('MesePrecedente', 'RegimePost95MP'): (5, 'TRMP_REGPOST95'),
    ('MesePrecedente', 'TipoApprendistatoMP'): (5, 'TRMP_TIPAPPR'),
    ('MesePrecedente', 'UnitaOperativaMP'): (5, 'TRMP_UNITOP'),
    ('MesePrecedente', 'OrarioGiornMedioContrattualeMP'): (5, 'TRMP_ORAGMCON'),
    ('MesePrecedente', 'TipoApplCongedoParOreMP'): (5, 'TRMP_TIPCONGEHH'),
    ('MesePrecedente', 'MonteOreGiornEquivalenteMP'): (5, 'TRMP_DMORESGL'),
    ('MesePrecedente', 'TipoPagaMP'): (5, 'TRMP_TIPPAG'),
    ('MesePrecedente', 'DivisoreOrarioContrMP'): (5, 'TRMP_DIVORACON'),
    ('AssunzioneMP', 'GiornoAssunzioneMP'): (5, 'TRMP_ASSGG'),
    ('AssunzioneMP', 'TipoAssunzioneMP'): (5, 'TRMP_ASSTIP'),
    ('AssunzioneMP', 'MatricolaProvenienzaMP'): (5, 'TRMP_ASSMATR'),
    ('CessazioneMP', 'GiornoCessazioneMP'): (5, 'TRMP_CESSGG'),
    ('CessazioneMP', 'TipoCessazioneMP'): (5, 'TRMP_CESSTIP'),
    # I fondi interprofessionali dalle righe dei fondi del mese.
    ('Adesione', 'Adesione_CodFondo'): (12, 'TDAFONINTCOD'),
    ('Adesione', 'Adesione_NumDip'): (12, 'TDAFONINTDIP'),
    ('FondoInterprof', 'Revoca'): (12, 'TDAFONINTCOD'),
}

# Il dipendente pubblico (record 20): le gestioni del periodo del mese e del periodo precedente
# ripetono gli stessi nomi di elemento (CodGestione, Imponibile, Contributo, ...); ogni gestione
# ha i suoi nomi di sezione, gli stessi nei due periodi, legati ai campi che la sezione modifica.
GESTIONI_PA = {
    'GestPensionistica': ('_GPen', {'CodGestione': 'DM2_E0CASSAPENS',
                                    'Imponibile': 'DM2_E0IMPPENS',
                                    'Contributo': 'DM2_E0CONTRPENS',
                                    'ImponibileEccMass': None,
                                    'Contrib1PerCento': 'DM2_E0CONTRECC'}),
    'GestCredito': ('_GCred', {'CodGestione': 'DM2_E0CASSACRED',
                               'Imponibile': 'DM2_E0IMPCREDIT',
                               'Contributo': 'DM2_E0CONTRCRED',
                               'ImponibileEccMass': None}),
    'ENPDEP': ('_ENPDEP', {'CodGestione': 'DM2_E0CASSAENPD',
                           'Imponibile': 'DM2_ENPIMP',
                           'Contributo': 'DM2_E0CONTRENPD'}),
    'ENAM': ('_ENAM', {'CodGestione': 'DM2_E0CASSAENAM',
                       'Imponibile': 'DM2_ENAIMP',
                       'Contributo': 'DM2_ENACON'}),
    'GestPrevidenziale': ('_GPrev', {'CodGestione': 'DM2_E0CASSAPREV'}),
}
# Gli altri elementi legati del dipendente pubblico, per sezione padre del periodo del mese; il
# periodo precedente ha la sua sezione padre con "_V1_P" dove il nome del padre e' rinominato.
CAMPI_PA = {
    'InquadramentoLavPA': {'TipoImpiego': 'DM2_E0TIPOIMP',
                           'TipoServizio': 'DM2_E0TIPOSERV4',
                           'PercRetribuzione': 'DM2_PERCRET',
                           'Contratto': 'DM2_DPCONTRUNI',
                           'Qualifica': 'DM2_DPQUALUNI',
                           'RegimeFineServizio': 'DM2_D0FINESERV',
                           'PercAspettativaL300_70': 'DM2_E0PERASPETT'},
    'GestPensionistica': {'MaggiorazBasePensL165_97': 'DM2_E0MAGGBASEP',
                          'GiorniUtiliFiniPensionistici': 'DM2_GPGGUTI',
                          'RetribVirtualeFiniPens': 'DM2_E0RETRBASE',
                          'ContributoSospesoCalam': 'DM2_E0CONPENSOS',
                          'StipendioTabellare': 'DM2_E0RETRFISSA',
                          'RetribIndivAnzianita': 'DM2_E0RETRACCES',
                          'QuotaDatoreL166_91': 'DM2_E0QUOTADAT',
                          'ContributoL166_91': 'DM2_E0CONSOL166'},
    'GestCredito': {'AderenteCredito45_2007': 'DM2_GCREADE'},
    'GestPrevidenziale': {'ImponibileTFR': 'DM2_E0IMPTFREAQ',
                          'ContributoTFR': 'DM2_E0CONTFREAQ',
                          'ImponibileTFS': 'DM2_E0IMPTFS',
                          'ContributoTFS': 'DM2_E0CONTRTFS',
                          'ContributoSospesoPrev': 'DM2_E0CONPRESOS'},
}
# Sezioni padre con lo stesso nome nei due periodi.
CAMPI_PA_COMUNI = {
    'PartTimePA': {'TipoPartTime': 'DM2_E0TIPOPT', 'PercPartTimePA': 'DM2_E0PERCPT'},
    'OrarioSettimanalePersScolastico': {'OrarioSettimanaleRidotto': 'DM2_E0ORASETSCU',
                                        'OrarioSettimanaleCompleto': 'DM2_ORASETCOM'},
    'IndennitaVolo': {'CodIndVolo': 'DM2_GPENCODVOL', 'ImportoIndVolo': 'DM2_GPENINDVOL'},
}
for n in range(1, 5):
    CAMPI_PA_COMUNI[f'Maggiorazione_GPen{n}'] = {'CodMaggiorazione': f'DM2_E0CODMAGG{n}',
                                                 'GiorniMaggiorazione': f'DM2_E0GGMAGG{n}'}
for gestione, (suffisso, campi) in GESTIONI_PA.items():
    for padre in (gestione, gestione + '_V1_P'):
        for elemento, campo in campi.items():
            RINOMINE[(padre, elemento)] = elemento + suffisso
            if campo:
                LEGAMI[(padre, elemento + suffisso)] = (20, campo)
for padre, campi in CAMPI_PA.items():
    for p in (padre, padre + '_V1_P'):
        for elemento, campo in campi.items():
            LEGAMI[(p, elemento)] = (20, campo)
for padre, campi in CAMPI_PA_COMUNI.items():
    for elemento, campo in campi.items():
        LEGAMI[(padre, elemento)] = (20, campo)

# Decimali per nome di sezione, dove il tipo dello schema non li dice: le ore degli eventi e le ore
# contribuite sono gia' in centesimi (un intero), l'importo della convenzione ha i centesimi.
DECIMALI_PER_NOME = {'NumOreEvento': 0, 'NumOreEventoMP': 0, 'OreContribuite': 0,
                     'ImportoConv': 2, 'NumOre': 0, 'NumOreStatCIGS': 0, 'NumOreCIGO': 0,
                     'NumOreCIGS': 0, 'ImportoPregresso': 2,
                     'NumIscrittiRS': 0, 'NumIscrittiRSA': 0,
                     'DivisoreOrarioContr': 0, 'DivisoreOrarioContrMP': 0}
# Il dipendente pubblico: gli importi con la virgola e due decimali; la percentuale di retribuzione,
# gia' in millesimi nel suo campo, come intero.
DECIMALI_PER_NOME.update({nome: 2 for nome in (
    'Imponibile_GPen', 'Contributo_GPen', 'Contrib1PerCento_GPen', 'Imponibile_GCred',
    'Contributo_GCred', 'Imponibile_ENPDEP', 'Contributo_ENPDEP', 'Imponibile_ENAM',
    'Contributo_ENAM', 'ImportoIndVolo', 'MaggiorazBasePensL165_97', 'RetribVirtualeFiniPens',
    'ContributoSospesoCalam', 'QuotaDatoreL166_91', 'ContributoL166_91')})
DECIMALI_PER_NOME.update({nome: 2 for nome in (
    'ImponibileTFR', 'ContributoTFR', 'ImponibileTFS', 'ContributoTFS', 'ContributoSospesoPrev')})
DECIMALI_PER_NOME['PercRetribuzione'] = 0
# Le ore lavorabili del mese, in centesimi nel loro campo: un intero, lo stesso in ogni file unito
# (sono le ore del mese, non si sommano).
DECIMALI_PER_NOME['OreLavorabili'] = 0
NON_SOMMATI = {'OreLavorabili'}

# Ripetizioni che lo schema lascia illimitate e il record limita: i tre periodi di preavviso.
OCCORRENZE = {'Preavviso': '3', 'PreavvisoMesePrecedente': '3', 'ImportoPregresso': '5',
              'RecuperoSgravi': '10'}

# Decimali degli importi per tipo dello schema: euro interi, o al piu' due decimali.
DECIMALI_PER_TIPO = {'Importo': 0, 'ImportoConDec': 2}

schema = ET.parse(sys.argv[1]).getroot()
elementi = {e.get('name'): e for e in schema.findall(XS + 'element')}
tipi = {c.get('name'): c for c in schema.findall(XS + 'complexType')}
gruppi = {g.get('name'): g for g in schema.findall(XS + 'group')}
gruppiAttr = {g.get('name'): g for g in schema.findall(XS + 'attributeGroup')}


def figli(nodo):
    """(nome, definizione, massimo, attributo) dei figli di un tipo, nell'ordine dello schema."""
    for c in nodo:
        etichetta = c.tag.replace(XS, '')
        if etichetta in ('sequence', 'choice', 'all'):
            yield from figli(c)
        elif etichetta == 'element':
            rif = c.get('ref')
            yield (rif, elementi[rif], c.get('maxOccurs', '1'), False) if rif else \
                  (c.get('name'), c, c.get('maxOccurs', '1'), False)
        elif etichetta == 'attribute':
            yield (c.get('name') or c.get('ref'), c, '1', True)
        elif etichetta == 'group':
            yield from figli(gruppi[c.get('ref')])
        elif etichetta == 'attributeGroup':
            yield from figli(gruppiAttr[c.get('ref')])
        elif etichetta in ('complexContent', 'simpleContent'):
            for estensione in c:
                base = estensione.get('base')
                if base in tipi:
                    yield from figli(tipi[base])
                yield from figli(estensione)


def tipoComplesso(e):
    ct = e.find(XS + 'complexType')
    return ct if ct is not None else tipi.get(e.get('type'))


def nomeSezione(padre, nome, sottoMesePrecedente):
    if (padre, nome) in RINOMINE:
        return RINOMINE[(padre, nome)]
    if sottoMesePrecedente and not nome.endswith(('MP', 'MesePrecedente')):
        return nome + 'MP'
    return nome


def attributiXml(**coppie):
    return ''.join(f' {k}="{v}"' for k, v in coppie.items() if v is not None)


# L'unione di due file somma e unisce, di due denunce individuali dello stesso lavoratore, i dati
# retributivi del mese: il loro ramo porta le regole di unione; il resto della denuncia resta quello
# del primo file.
RAMO_UNIONE = ('DenunciaIndividuale', 'DatiRetributivi')


def chiaviDeiFigli(definizione):
    """Chiavi di unicita' dello schema dei figli diretti: nome del figlio -> campi separati da ','."""
    chiavi = {}
    for u in definizione.findall(XS + 'unique'):
        selettore = u.find(XS + 'selector').get('xpath')
        if selettore.startswith('./') and '/' not in selettore[2:]:
            chiavi[selettore[2:]] = ','.join(f.get('xpath') for f in u.findall(XS + 'field'))
    return chiavi


def regolaUnione(elemento, massimo, attributo, decimali, composto, chiaviPadre):
    """(unione, chiavi) di una sezione del ramo unito: il giorno si unisce per numero; un elemento
    ripetibile si distingue per le chiavi dello schema, o si aggiunge; gli importi si sommano."""
    if attributo:
        return None, None
    if elemento == 'Giorno':
        return 'R', 'NOKEY'
    if elemento in chiaviPadre:
        return 'RM', chiaviPadre[elemento]
    if composto:
        return ('R', None) if massimo == '1' else ('RM', 'NOKEY')
    if decimali is not None and elemento not in NON_SOMMATI:
        return '+', None
    return None, None


def scrivi(nome, elemento, definizione, massimo, attributo, padre, livello, sottoMP, pila, righe,
           unione=False, chiaviPadre=None):
    rientro = '  ' * livello
    attr = {'nome': nome}
    if elemento != nome:
        attr['elemento'] = elemento
    if attributo:
        attr['attributo'] = 'si'
    if (padre, nome) in LEGAMI:
        attr['record'], attr['campo'] = LEGAMI[(padre, nome)]
    if not attributo and nome in DECIMALI_PER_NOME:
        attr['decimali'] = DECIMALI_PER_NOME[nome]
    elif not attributo and definizione.get('type') in DECIMALI_PER_TIPO:
        attr['decimali'] = DECIMALI_PER_TIPO[definizione.get('type')]
    if nome in OCCORRENZE:
        attr['occorrenze'] = OCCORRENZE[nome]
    elif massimo not in ('1', 'unbounded'):
        attr['occorrenze'] = massimo
    ct = None if attributo else tipoComplesso(definizione)
    sotto = list(figli(ct)) if ct is not None and elemento not in pila else []
    unione = unione or (padre, elemento) == RAMO_UNIONE
    if unione:
        attr['unione'], attr['chiavi'] = regolaUnione(elemento, massimo, attributo,
                                                      attr.get('decimali'), bool(sotto),
                                                      chiaviPadre or {})
    chiaviFigli = {} if attributo else chiaviDeiFigli(definizione)
    if not sotto:
        righe.append(f'{rientro}<Sezione{attributiXml(**attr)}/>')
        return
    righe.append(f'{rientro}<Sezione{attributiXml(**attr)}>')
    sottoMP = sottoMP or elemento == 'MesePrecedente'
    for nomeXsd, d, m, a in sotto:
        if (nome, nomeXsd) in SDOPPIATI:
            for s in SDOPPIATI[(nome, nomeXsd)]:
                scrivi(s, nomeXsd, d, '1', a, nome, livello + 1, sottoMP, pila + [elemento], righe,
                       unione, chiaviFigli)
            continue
        s = nomeSezione(nome, nomeXsd, sottoMP)
        scrivi(s, nomeXsd, d, m, a, nome, livello + 1, sottoMP, pila + [elemento], righe, unione,
               chiaviFigli)
    righe.append(f'{rientro}</Sezione>')


righe = ['<?xml version="1.0" encoding="UTF-8"?>',
         '<!-- Mappa di esportazione del flusso UniEmens: generata da genera_mappa_uniemens.py. -->',
         '<MappaEsportazione>']
scrivi('DenunceMensili', 'DenunceMensili', elementi['DenunceMensili'], '1', False, '', 1, False,
       [], righe)
righe.append('</MappaEsportazione>')
print('\n'.join(righe))
