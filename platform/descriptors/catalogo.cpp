#include "platform/descriptors/tracciato.hpp"

#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/base/alici1.hpp"
#include "platform/descriptors/base/alici2.hpp"
#include "platform/descriptors/base/alici3.hpp"
#include "platform/descriptors/base/anacin.hpp"
#include "platform/descriptors/base/anagra.hpp"
#include "platform/descriptors/base/attemens.hpp"
#include "platform/descriptors/base/banche.hpp"
#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/base/qcom.hpp"
#include "platform/descriptors/base/qterzi.hpp"
#include "platform/descriptors/base/sedinps.hpp"
#include "platform/descriptors/base/stodip.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/base/tabcld.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/base/tdetass.hpp"
#include "platform/descriptors/base/tiprapp.hpp"
#include "platform/descriptors/base/tmag.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/amsoctmp.hpp"
#include "platform/descriptors/home/arr668st.hpp"
#include "platform/descriptors/home/bottoni_cig.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/calendario_giornaliero.hpp"
#include "platform/descriptors/home/categorie_detrazioni.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/codici_recupero.hpp"
#include "platform/descriptors/home/codici_settimana.hpp"
#include "platform/descriptors/home/comune_esteso.hpp"
#include "platform/descriptors/home/concvtmp.hpp"
#include "platform/descriptors/home/contati_causale.hpp"
#include "platform/descriptors/home/copia_buste.hpp"
#include "platform/descriptors/home/cosoltmp.hpp"
#include "platform/descriptors/home/dati_periodo_fondo.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/descriptors/home/dip_sost.hpp"
#include "platform/descriptors/home/dm10vir.hpp"
#include "platform/descriptors/home/eso190st.hpp"
#include "platform/descriptors/home/evcigbs_esteso.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/home/importi_carico_fondo.hpp"
#include "platform/descriptors/home/lav_sett_id_tmp.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/home/limiti_massimali.hpp"
#include "platform/descriptors/home/mtele402.hpp"
#include "platform/descriptors/home/mtele700.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/opzioni_validazione.hpp"
#include "platform/descriptors/home/paggesst.hpp"
#include "platform/descriptors/home/percipiente_tmp.hpp"
#include "platform/descriptors/home/record_l207.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/home/riga_causale.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/riga_forza_aziendale.hpp"
#include "platform/descriptors/home/riga_l207.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/home/riga_r668.hpp"
#include "platform/descriptors/home/riga_unita_operative.hpp"
#include "platform/descriptors/home/righe_viste_codici.hpp"
#include "platform/descriptors/home/scambio_causale_host.hpp"
#include "platform/descriptors/home/sind_tmp.hpp"
#include "platform/descriptors/home/slot_eventi_cig.hpp"
#include "platform/descriptors/home/stampa_dmag.hpp"
#include "platform/descriptors/home/stampa_esonero_190.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/home/testata_quadratura.hpp"
#include "platform/descriptors/home/tipo_record_clienti_par.hpp"
#include "platform/descriptors/home/uniemedm.hpp"
#include "platform/descriptors/home/voce_assoggettamento_cae.hpp"
#include "platform/descriptors/home/voce_ente.hpp"
#include "platform/descriptors/lav/ateldmag.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/azcongiu.hpp"
#include "platform/descriptors/lav/catlav.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/cigcongq.hpp"
#include "platform/descriptors/lav/codcnel.hpp"
#include "platform/descriptors/lav/codconbs.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/codret.hpp"
#include "platform/descriptors/lav/codsind.hpp"
#include "platform/descriptors/lav/covip.hpp"
#include "platform/descriptors/lav/ctcla.hpp"
#include "platform/descriptors/lav/ctclacp.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/dmasedi.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/qdmag.hpp"
#include "platform/descriptors/lav/qualprof.hpp"
#include "platform/descriptors/lav/riepilogo_denunce.hpp"
#include "platform/descriptors/lav/scadip.hpp"
#include "platform/descriptors/lav/scala_retribuzione.hpp"
#include "platform/descriptors/lav/tabcqdma.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tabfgdma.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_f1.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_p2.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_r_lavoro.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/descriptors/lav/tele_rpa.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/lav/tele_som.hpp"
#include "platform/descriptors/lav/tele_z2.hpp"
#include "platform/descriptors/lav/tipol.hpp"
#include "platform/descriptors/lav/tsub_ril.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/lav/unicigrv.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/adip.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/altri_periodi.hpp"

#include "platform/descriptors/lav/inail_posizioni.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buscant.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/caeazi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/chiave_busta_periodo.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/detra.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipa_deinta.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/descriptors/pag/ditfon.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ditte_b.hpp"
#include "platform/descriptors/pag/ditte_n.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fonsolbs.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/inpsmob.hpp"
#include "platform/descriptors/pag/inpsmobd.hpp"
#include "platform/descriptors/pag/ipsema.hpp"
#include "platform/descriptors/pag/istat.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/progressivi_fiscali.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/qureconv.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/recbus.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/descriptors/pag/reqdim.hpp"
#include "platform/descriptors/pag/riga_fondo.hpp"
#include "platform/descriptors/pag/righe_forza_media.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/descriptors/pag/sospensione_covid.hpp"
#include "platform/descriptors/pag/stampa_cf03.hpp"
#include "platform/descriptors/pag/stampa_dm10vir.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabcostr.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tabebs.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/descriptors/pag/tainqcoe.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/descriptors/pag/tcontazp.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/descriptors/pag/teagcont.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/abuste_lavoro.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/calendario_contributi.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/dipd.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/progressivi_fiscali.hpp"
#include "platform/descriptors/sub/rbuste.hpp"
#include "platform/descriptors/sub/ricalcolo_detrazioni.hpp"
#include "platform/descriptors/sub/tabe.hpp"
// The loans repaid through the payslip.
#include "platform/descriptors/pag/prestiti.hpp"
// The variation copies of a payslip.
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/home/scambio_assegni_host.hpp"
#include "platform/descriptors/lav/codconf.hpp"
#include "platform/descriptors/lav/fedsind.hpp"
// The bilateral-body rows of the numeric sheets.
#include "platform/descriptors/pag/enbilnum.hpp"
// The contribution residues of holidays and leave of a payslip.
#include "platform/descriptors/pag/residui_contributivi.hpp"
// The lines of the company's unified payment forms.
#include "platform/descriptors/pag/unific.hpp"
// The building workers' fund declarations and the wage-cost survey of a company.
#include "platform/descriptors/pag/caeuni.hpp"
#include "platform/descriptors/pag/edile.hpp"
#include "platform/descriptors/pag/rilsa.hpp"
// The yearly ceilings of the wage supplement.
#include "platform/descriptors/pag/masscig.hpp"
// The committed pay items of the finished payslips.
#include "platform/descriptors/pag/buscommit.hpp"
// The employees of the company's CIG model declarations.
#include "platform/descriptors/pag/mdcigdip.hpp"

namespace kal::pds {

namespace {

// Archives first, in the order of their areas; then the layouts that are blank records only.
// Where two entries share a layout number the first one answers for it.
constexpr const Tracciato* catalogo[] = {
    &mtele::tracciato,
    &tele_p::tracciato,
    &tele_p2::tracciato,
    &tele_r::tracciato,
    &tele_r2::tracciato,
    &tele_rpa::tracciato,
    &tele_rmp::tracciato,
    &tele_rv::tracciato,
    &unicigrv::tracciato,
    &unicig_r::tracciato,
    &tele_s::tracciato,
    &tele_da::tracciato,
    &tele_cg::tracciato,
    &tele_cig::tracciato,
    &tele_som::tracciato,
    &tele_nd::tracciato,
    &tele_f1::tracciato,
    &tele_z2::tracciato,
    &exenpdet::tracciato,
    &exenpdet::tracciatoStampa,
    &exdmag::tracciato,
    &dmadip::tracciato,
    &dmaditte::tracciato,
    &dmag_evf::tracciato,
    &cigcongd::tracciato,
    &cigcongq::tracciato,
    &tele_ril::tracciato,
    &tsub_ril::tracciato,
    &pannello::tracciato,
    &atele::tracciato,
    &ateldmag::tracciato,
    &ced::tracciato,
    &codcontr::tracciato,
    &codconbs::tracciato,
    &lavditte::tracciato,
    &lavdip::tracciato,
    &lavinps::tracciato,
    &buste::tracciato,
    &busta_lavoro::tracciato,
    &prospetto_malattia::tracciato,
    &cbuste::tracciato,
    &dip::tracciato,
    // The numeric cards acquired from another payroll.
    &adip::tracciato,
    &evcig::tracciato,
    &ditte::tracciato,
    &inps::tracciato,
    &causa::tracciato,
    &codm10::tracciato,
    &cauinps::tracciato,
    &anagra::tracciato,
    &sedinps::tracciato,
    &banche::tracciato,
    &sindac::tracciato,
    &busanfp::tracciato,
    &buscant::tracciato,
    &recbus::tracciato,
    &buscausa::tracciato,
    &busconfs::tracciato,
    &busres30::tracciato,
    &abuste::tracciato,
    &rbuste::tracciato,
    &sbuste::tracciato,
    &bustece::tracciato,
    &detra::tracciato,
    &detrfam::tracciato,
    &dipa::tracciato,
    &dipd::tracciato,
    &dipc::tracciato,
    &dipf::tracciato,
    &feper::tracciato,
    &diptpdet::tracciato,
    &tabe::tracciato,
    &tabco::tracciato,
    &tabcostr::tracciato,
    &tabcoliv::tracciato,
    &tabco_dettaglio::tracciatoCausali,
    &tabco_dettaglio::tracciatoPeriodi,
    &tabco_dettaglio::tracciatoAziende,
    &tabco_dettaglio::tracciatoElementi,
    &tabco_dettaglio::tracciatoIntervalli,
    &tabcorcv::tracciato,
    &tainqcoe::tracciato,
    &tabqu::tracciato,
    &tabcae::tracciato,
    &caeazi::tracciato,
    &tabass::tracciato,
    &ageali::tracciato,
    &sgravi::tracciato,
    &idsett::tracciato,
    &ipsema::tracciato,
    &fondo::tracciato,
    &foncau::tracciato,
    &tcosol::tracciato,
    &fonsol::tracciato,
    &fonsolbs::tracciato,
    &fosoltip::tracciato,
    &busdimd::tracciato,
    &dinps::tracciato,
    &posagr::tracciato,
    &tabae::tracciato,
    &posent::tracciato,
    &tabebi::tracciato,
    &enbilbus::tracciato,
    &dipcau::tracciato,
    &tcoass::tracciato,
    &qureconv::tracciato,
    &tabrconv::tracciato,
    &ripres::tracciato,
    &calenda::tracciato,
    &orari::tracciato,
    &domi::tracciato,
    &acctfr::tracciato,
    &rectfrso::tracciato,
    &eventi::tracciato,
    &evcigdip::tracciato,
    &costo::tracciato,
    &perca::tracciato,
    &pres::tracciato,
    &istat::tracciato,
    &enpals::tracciato,
    &tabina::tracciato,
    &infor::tracciato,
    &inpsmob::tracciato,
    &inpsmobd::tracciato,
    &ditfon::tracciato,
    &dipprec::tracciato,
    &evcigbs::tracciato,
    &cigsol::tracciato,
    &bustelog::tracciato,
    &lav_tmp::tracciato,
    &uniemedm::tracciato,
    &evcigtmp::tracciato,
    &amsoctmp::tracciato,
    &dip_sost::tracciato,
    &contratt::tracciato,
    &sind_tmp::tracciato,
    &tele_rv_voce::tracciato,
    &parametri::tracciato,
    &chiave_busta_periodo::tracciato,
    &codcnel::tracciato,
    &cella_evento_dmag::tracciato,
    &codici_settimana::tracciato,
    &comuni::tracciato,
    &stodip::tracciato,
    &codsind::tracciato,
    &concvtmp::tracciato,
    &contati_causale::tracciato,
    &comune_esteso::tracciato,
    &familiari_carico::tracciato,
    &categorie_detrazioni::tracciato,
    &copia_buste::tracciato,
    &cosoltmp::tracciato,
    &dettaglio_otd_oti::tracciato,
    &ditte_b::tracciato,
    &ditte_n::tracciato,
    &dmaenti::tracciato,
    &dmasedi::tracciato,
    &tabdma::tracciato,
    &tabfgdma::tracciato,
    &tabcqdma::tracciato,
    &tmag::tracciato,
    &covip::tracciato,
    &coef07::tracciato,
    &mapdm::tracciato,
    &scala_retribuzione::tracciato,
    &qdmag::tracciato,
    &slot_eventi_cig::tracciato,
    &bottoni_cig::tracciato,
    &reqdim::tracciato,
    &righe_forza_media::tracciato,
    &sospensione_covid::tracciato,
    &stampa_cf03::tracciato,
    &riepilogo_denunce::tracciato,
    &stampa_dmag::tracciato,
    &tabella_spettacolo::tracciato,
    &voce_assoggettamento_cae::tracciato,
    &dati_periodo_fondo::tracciato,
    &importi_carico_fondo::tracciato,
    &dm10vir::tracciato,
    &eso190st::tracciato,
    &codici_recupero::tracciato,
    &opzioni_stampa::tracciato,
    &opzioni_validazione::tracciato,
    &paggesst::tracciato,
    &tipo_record_clienti_par::tracciato,
    &riga_forza_aziendale::tracciato,
    &riga_fondo::tracciato,
    &riga_quadratura_lavoratori::tracciato,
    &stampa_dm10vir::tracciato,
    &stampa_parametri::tracciato,
    &tabebs::tracciato,
    &riga_causale::tracciato,
    &riga_unita_operative::tracciato,
    &righe_viste_codici::tracciato,
    &stampa_esonero_190::tracciato,
    &stampa_quadratura::tracciato,
    &testata_quadratura::tracciato,
    &studio::tracciato,
    &tqual::tracciato,
    &tabcld::tracciato,
    &tipol::tracciato,
    // The sport and entertainment workers' qualification codes.
    &catlav::tracciato,
    // The pay types of the entertainment pay rows of the former separate fund.
    &codret::tracciato,
    // The relationship types and activity codes of the collaborators' declaration.
    &tiprapp::tracciato,
    &attemens::tracciato,
    // The declaration's code tables: citizenships and the other lettered tables, professional
    // qualifications.
    &ctcla::tracciato,
    &ctclacp::tracciato,
    &qualprof::tracciato,
    &detraz::tracciato,
    // The yearly rate of the substitute tax on productivity pay.
    &tdetass::tracciato,
    &taddcom::tracciato,
    &mtele402::tracciato,
    &mtele700::tracciato,
    &percipiente_tmp::tracciato,
    &qcom::tracciato,
    &qterzi::tracciato,

    &lav_sett_id_tmp::tracciato,
    &busta_dmag::tracciato,
    &addreg::tracciato,
    &alici1::tracciato,
    &alici2::tracciato,
    &alici3::tracciato,
    &altri_periodi::tracciato,
    &anacin::tracciato,
    &arr668st::tracciato,
    &record_l207::tracciato,
    &riga_l207::tracciato,
    &riga_r668::tracciato,
    &tele_r_lavoro::tracciato,
    &voce_ente::tracciato,

    &assenza::tracciato,
    &azcongiu::tracciato,
    &sub_abuste::tracciato,
    &sub_abuste_lavoro::tracciato,
    &sub_buste::tracciato,
    &sub_cbuste::tracciato,
    &sub_contrib::tracciato,
    &sub_contrmin::tracciato,
    &sub_dip::tracciato,
    &sub_rbuste::tracciato,
    // The work fields of a collaborators' payslip slot and the collaborators' general table.
    &sub_buste_lavoro::tracciato,
    &sub_tabe::tracciato,
    &sub_dati_conguaglio::tracciato,
    &sub_numerica::tracciato,
    &sub_ricalcolo_detrazioni::tracciato,
    &sub_calendario_contributi::tracciato,
    &sub_giorni_lavorati::tracciato,
    &sub_dipd::tracciato,
    &sub_progressivi_fiscali::tracciato,
    &progressivi_fiscali::tracciato,
    &mtele::tracciatoI,
    &mtele::tracciatoE,
    &mtele::tracciatoM,
    &tele_r::tracciatoI,
    &tele_p::tracciatoC,
    &tele_cg::tracciatoB,
    &busta_host::tracciato,
    &busta_host_operazione::tracciato,
    &busta_host_archivi::tracciato,
    &busta_host_bustece::tracciato,
    &ambiente_host::tracciato,
    &riga_causale_busta::tracciato,
    &ricalcolo_notax::tracciato,
    &ricalcolo_notax_stagionale::tracciato,
    &ricalcolo_notax_family::tracciato,
    &scambio_causale_host::tracciato,
    &finestra_cig::tracciato,
    &finestra_causale::tracciato,
    &limiti_massimali::tracciato,
    &evcigbs_esteso::tracciato,
    &chiave_lavoro_busta::tracciato,
    &lavmente::tracciato,
    &lavmente_esecuzione::tracciato,
    &lavmente_stampa::tracciato,
    &lavmente_stampa_codici::tracciato,
    &unitop::tracciato,
    &unitop::tracciato2,
    &scadip::tracciato,
    // Pay-item grid of the payslip engine.
    &tcolf::tracciato,
    &tcontazp::tracciato,
    // The additional-elements tables of the agreements.
    &teagcont::tracciato,
    // Agricultural deductions and the collaborators' company record.
    &dipa_deinta::tracciato,
    // The employee's numeric card (the dip archive's record of kind 'N').
    &numerica::tracciato,
    // The INAIL table and the company's INAIL positions, tariff items, rates and elements.
    &inail::tracciato,
    &inailc::tracciato,
    &inailv::tracciato,
    &inailp::tracciato,
    &inailvt::tracciato,
    // The yearly INAIL values (the minimum daily pay of the premium).
    &tinail::tracciato,
    &sub_ditte::tracciato,
    // The desk's in-memory daily calendar of a worker's month.
    &calendario_giornaliero::tracciato,
    // The loans repaid through the payslip.
    &prestiti::tracciato,
    // The variation copies of a payslip and its companions in the HOME folder.
    &varbu::tracciato,
    // The family allowance the host computes from the allowance table.
    &scambio_assegni_host::tracciato,
    // The contract codes and union federations of the union representation.
    &codconf::tracciato,
    &fedsind::tracciato,
    // The bilateral-body rows of the numeric sheets.
    &enbilnum::tracciato,
    // The contribution residues of holidays and leave of a payslip.
    &residui_contributivi::tracciato,
    // The lines of the company's unified payment forms.
    &unific::tracciato,
    // The building workers' fund declarations and the wage-cost survey of a company.
    &caeuni::tracciato,
    &edile::tracciato,
    &rilsa::tracciato,
    // The yearly ceilings of the wage supplement.
    &masscig::tracciato,
    // The committed pay items of the finished payslips.
    &buscommit::tracciato,
    // The employees of the company's CIG model declarations.
    &mdcigdip::tracciato,
    // The field codes of the pay-item formulas.
    &formule::tracciato,
};

}  // namespace

std::span<const Tracciato* const> tracciati() {
    return catalogo;
}

}  // namespace kal::pds
