// The options pages of the print jobs, on an options record of March 2024.

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "filing_desk/jobs/c_dm10_virt_st.hpp"
#include "filing_desk/jobs/c_dmag_virt_st.hpp"
#include "filing_desk/jobs/c_enp_qua_st.hpp"
#include "filing_desk/jobs/c_lav190_st.hpp"
#include "filing_desk/jobs/c_lav_az_men_te.hpp"
#include "filing_desk/jobs/c_lav668_st.hpp"
#include "filing_desk/jobs/c_lav_l207.hpp"
#include "filing_desk/jobs/c_lav_ve_eso.hpp"
#include "filing_desk/jobs/c_lavcf3_st.hpp"
#include "filing_desk/jobs/c_qua_azi_st.hpp"
#include "filing_desk/jobs/c_qua_ind_st.hpp"
#include "filing_desk/jobs/c_rie_den_st.hpp"
#include "filing_desk/jobs/frm_codm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/dialogo_stampante.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::galleria {

void fotografaPagineStampe(const std::function<void(QWidget&, const QString&)>& fotografa) {
    toolbox::AISRecord opzioni(pds::lavmente_stampa::tracciato);
    desk::sbAggiungiCampiCodici(opzioni);
    desk::ucQuaAziSt pagina;
    pagina.Anno(2024);
    pagina.NumeroDitte(1);
    pagina.CodiceAzienda(1);
    pagina.Record(&opzioni);
    pagina.Load();
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    opzioni.Campo("TMPLICEN")->ImpostaValore("S");
    pagina.resize(480, 200);
    pagina.show();
    fotografa(pagina, "opzioni_stampa_quadratura");
    pagina.Record(nullptr);

    // The per-worker reconciliation from March to June 2024.
    {
        toolbox::AISRecord individuale(pds::lavmente_stampa::tracciato);
        desk::sbAggiungiCampiCodici(individuale);
        desk::ucQuaIndSt paginaIndividuale;
        paginaIndividuale.Anno(2024);
        paginaIndividuale.NumeroDitte(1);
        paginaIndividuale.CodiceAzienda(1);
        paginaIndividuale.Record(&individuale);
        paginaIndividuale.Load();
        individuale.Campo("TMPMESE")->ImpostaIntero(3);
        individuale.Campo("TMPALMES")->ImpostaIntero(6);
        paginaIndividuale.resize(480, 200);
        paginaIndividuale.show();
        fotografa(paginaIndividuale, "opzioni_stampa_quadratura_individuale");
        paginaIndividuale.Record(nullptr);
    }

    toolbox::AISRecord dm10(pds::lavmente_stampa::tracciato);
    namespace le = pds::lavmente_esecuzione;
    dm10.AggiungiCampo(le::NUMERODITTEVALIDE.nome, 1, le::NUMERODITTEVALIDE.offset, 2, 4, 0);
    dm10.AggiungiCampo(le::PATHGENERICOWIZ.nome, 0, le::PATHGENERICOWIZ.offset, 260, 260, 0);
    desk::ucDm10VirtSt paginaDm10;
    paginaDm10.Anno(2024);
    paginaDm10.NumeroDitte(1);
    paginaDm10.CodiceAzienda(1);
    paginaDm10.Record(&dm10);
    paginaDm10.Load();
    dm10.Campo("TMPMESE")->ImpostaIntero(3);
    dm10.Campo("TMPINPS")->ImpostaValore("7000428596");
    dm10.Campo("TMPDATSTA")->ImpostaIntero(core::numeroGiorno(2024, 4, 15));
    paginaDm10.resize(480, 200);
    paginaDm10.show();
    fotografa(paginaDm10, "opzioni_stampa_dm10_virtuale");
    paginaDm10.Record(nullptr);

    // The L207 arrears page for one company, with its position and the year.
    {
        toolbox::AISRecord l207(pds::lavmente_stampa::tracciato);
        desk::ucLavL207 paginaL207;
        paginaL207.Anno(2024);
        paginaL207.NumeroDitte(1);
        paginaL207.CodiceAzienda(3);
        paginaL207.Record(&l207);
        paginaL207.Load();
        l207.Campo("TMPINPS")->ImpostaValore("7000428596");
        paginaL207.resize(480, 160);
        paginaL207.show();
        fotografa(paginaL207, "opzioni_stampa_arretrati_l207");
        paginaL207.Record(nullptr);
    }

    // The virtual agricultural declaration of one company, January to March 2024, with its CIDA.
    {
        toolbox::AISRecord dmag(pds::lavmente_stampa::tracciato);
        namespace le = pds::lavmente_esecuzione;
        dmag.AggiungiCampo(le::NUMERODITTEVALIDE.nome, 1, le::NUMERODITTEVALIDE.offset, 2, 4, 0);
        dmag.AggiungiCampo(le::PATHGENERICOWIZ.nome, 0, le::PATHGENERICOWIZ.offset, 260, 260, 0);
        desk::ucDMagVirtSt paginaDmag;
        paginaDmag.Anno(2024);
        paginaDmag.NumeroDitte(1);
        paginaDmag.CodiceAzienda(1);
        paginaDmag.Record(&dmag);
        paginaDmag.Load();
        dmag.Campo("TMPMESE")->ImpostaIntero(1);
        dmag.Campo("TMPALMES")->ImpostaIntero(3);
        dmag.Campo("TMPINPS")->ImpostaValore("1234567890");
        paginaDmag.resize(480, 220);
        paginaDmag.show();
        fotografa(paginaDmag, "opzioni_stampa_dmag_virtuale");
        paginaDmag.Record(nullptr);
    }

    // The check of the two-year exemption: April 2017, locked.
    {
        toolbox::AISRecord verifica(pds::lavmente_stampa::tracciato);
        desk::ucLavVeEso paginaVerifica;
        paginaVerifica.Anno(2024);
        paginaVerifica.Record(&verifica);
        paginaVerifica.Load();
        paginaVerifica.resize(480, 160);
        paginaVerifica.show();
        fotografa(paginaVerifica, "opzioni_verifica_esonero_biennale");
        paginaVerifica.Record(nullptr);
    }

    // The declarations summary of one company: March 2024, employees, a position and a unit.
    {
        toolbox::AISRecord riepilogo(pds::lavmente_stampa::tracciato);
        desk::sbAggiungiCampiRiepilogo(riepilogo);
        desk::ucRieDenSt paginaRiepilogo;
        paginaRiepilogo.Anno(2024);
        paginaRiepilogo.NumeroDitte(1);
        paginaRiepilogo.CodiceAzienda(1);
        paginaRiepilogo.Record(&riepilogo);
        paginaRiepilogo.Load();
        riepilogo.Campo("TMPMESE")->ImpostaIntero(3);
        riepilogo.Campo("TMPINPS")->ImpostaValore("1234567890");
        riepilogo.Campo("TMPCOMO2")->ImpostaIntero(2);
        paginaRiepilogo.OnStep();
        paginaRiepilogo.resize(480, 240);
        paginaRiepilogo.show();
        fotografa(paginaRiepilogo, "opzioni_stampa_riepilogo_denunce");
        paginaRiepilogo.Record(nullptr);
    }

    // The CF03 payment detail of 2023.
    {
        toolbox::AISRecord cf03(pds::lavmente_stampa::tracciato);
        desk::ucLavcf3St paginaCf03;
        paginaCf03.Anno(2024);
        paginaCf03.Record(&cf03);
        paginaCf03.Load();
        paginaCf03.resize(480, 120);
        paginaCf03.show();
        fotografa(paginaCf03, "opzioni_stampa_cf03");
        paginaCf03.Record(nullptr);
    }

    // The R668 arrears page for one company, with its position and the print date.
    {
        toolbox::AISRecord r668(pds::lavmente_stampa::tracciato);
        desk::ucLav668St paginaR668;
        paginaR668.NumeroDitte(1);
        paginaR668.CodiceAzienda(1);
        paginaR668.Record(&r668);
        paginaR668.Load();
        r668.Campo("TMPINPS")->ImpostaValore("7000428596");
        r668.Campo("TMPDATSTA")->ImpostaIntero(core::numeroGiorno(2024, 4, 15));
        paginaR668.resize(480, 140);
        paginaR668.show();
        fotografa(paginaR668, "opzioni_stampa_arretrati_r668");
        paginaR668.Record(nullptr);
    }

    // The L.190/2014 exemption page for one company: March 2024 to February 2025 of a position.
    {
        toolbox::AISRecord esonero(pds::lavmente_stampa::tracciato);
        desk::ucLav190St pagina190;
        pagina190.Anno(2024);
        pagina190.NumeroDitte(1);
        pagina190.CodiceAzienda(1);
        pagina190.Record(&esonero);
        pagina190.Load();
        esonero.Campo("TMPMESE")->ImpostaIntero(3);
        esonero.Campo("TMPALMES")->ImpostaIntero(2);
        esonero.Campo("TMPCAUS1")->ImpostaIntero(2025);
        esonero.Campo("TMPINPS")->ImpostaValore("7000428596");
        pagina190.OnStep();
        pagina190.ComboDaMese()->CampoAggiornato();
        pagina190.ComboAMese()->CampoAggiornato();
        pagina190.InputAnnoA()->CampoAggiornato();
        pagina190.resize(480, 160);
        pagina190.show();
        fotografa(pagina190, "opzioni_stampa_esonero_190");
        pagina190.Record(nullptr);
    }

    // The former-ENPALS reconciliation page: year and month.
    {
        toolbox::AISRecord enp(pds::lavmente_stampa::tracciato);
        desk::ucEnpQuaSt paginaEnp;
        paginaEnp.Anno(2024);
        paginaEnp.Record(&enp);
        paginaEnp.Load();
        enp.Campo("TMPMESE")->ImpostaIntero(3);
        paginaEnp.resize(480, 140);
        paginaEnp.show();
        fotografa(paginaEnp, "opzioni_stampa_quadratura_ex_enpals");
        paginaEnp.Record(nullptr);
    }

    // The causal selection of the individual reconciliation print with three causals chosen;
    // the first empty slot is the only one open. Without the DM10 tables the descriptions are
    // those the previous choice left.
    toolbox::AISRecord codici(pds::lavmente_stampa::tracciato);
    desk::sbAggiungiCampiCodici(codici);
    const std::pair<const char*, const char*> scelti[] = {
        {"M001", "CONTRIBUTI LAVORATORI"}, {"L551", "CONGUAGLIO"}, {"C000", "CONTRIBUTI IVS"}};
    int slot = 1;
    for (const auto& [c, d] : scelti) {
        codici.Campo("TMPCODM10_" + std::to_string(slot))->ImpostaValore(c);
        codici.Campo("TMPDESC" + std::to_string(slot))->ImpostaValore(d);
        ++slot;
    }
    {
        desk::frmCodm10 selezione;
        selezione.Record(&codici);
        selezione.FormCaption("Selezione causali quadratura individuale");
        selezione.Load();
        selezione.show();
        fotografa(selezione, "selezione_causali_quadratura");
    }

    // The deletion of the computed UniEmens declarations of January to March 2024.
    {
        toolbox::AISRecord azzeramento(pds::lavmente::tracciato);
        desk::ucLavAzMenTe paginaAzzeramento;
        paginaAzzeramento.Anno(2024);
        paginaAzzeramento.NumeroDitte(1);
        paginaAzzeramento.CodiceAzienda(1);
        paginaAzzeramento.Record(&azzeramento);
        paginaAzzeramento.Load();
        azzeramento.Campo("TMPMESE")->ImpostaIntero(1);
        azzeramento.Campo("TMPALMES")->ImpostaIntero(3);
        paginaAzzeramento.resize(480, 200);
        paginaAzzeramento.show();
        fotografa(paginaAzzeramento, "opzioni_azzeramento_mensilizzazioni");
        paginaAzzeramento.Record(nullptr);
    }

    // The printer dialog of the interactive prints, photographed while it waits for the user.
    ui::DialogoStampante dialogo;
    dialogo.Copie = 2;
    QTimer::singleShot(0, [&fotografa] {
        if (auto* finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            fotografa(*finestra, "dialogo_stampante");
            finestra->reject();
        }
    });
    dialogo.Mostra("", nullptr);
}

}  // namespace kal::galleria
