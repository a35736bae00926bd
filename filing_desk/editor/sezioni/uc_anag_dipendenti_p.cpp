#include "filing_desk/editor/sezioni/uc_anag_dipendenti_p.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/tipi_cessazione.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/core/unita_operative.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/servizi_sezioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p2.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* F5 = "F5;Lista per codice;F5;True|";
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

RiportoMesePrecedente riportoInstallato = nullptr;

// The engine's routine, bound by name in the engine library beside the desk's.
RiportoMesePrecedente riportoMotore() {
    if (riportoInstallato != nullptr) return riportoInstallato;
    static const RiportoMesePrecedente legato = [] {
        RiportoMesePrecedente r = nullptr;
        legaRoutineMotore(fnLibreriaMotore(), r, "fnRiportoDatiMesePrecedenteW32");
        return r;
    }();
    return legato;
}

std::string senzaSpazi(std::string_view testo) {
    const auto fine = testo.find_last_not_of(std::string_view(" \0", 2));
    return std::string(testo.substr(0, fine == std::string_view::npos ? 0 : fine + 1));
}

// The companion of the special data of the earlier period the carry-over read (its worker's
// record "DC", element 1, pay data 1, at whatever position): its data after the key replace those
// of `compagno`, read through the same archive. False when that period has none, or the companion
// archive is not open.
bool fnRiportaCompagnoTeleP(toolbox::AISRecord& compagno, long anno, long mese,
                            const std::string& cf) {
    if (compagno.NumeroArchivio() < 0) return false;
    std::unique_ptr<toolbox::AISRecord> letto = fnCopiaRecord(compagno);
    letto->Svuota();
    // Below any stored position.
    std::fill_n(pds::posto(letto->Dati(), pds::tele_p2::TPMATRINPS),
                pds::tele_p2::TPMATRINPS.lunghezza, '\0');
    pds::setTesto(letto->Dati(), pds::tele_p2::TPTR_PER, "PC");
    pds::setIntero(letto->Dati(), pds::tele_p2::TPANNO, static_cast<int>(anno));
    pds::setIntero(letto->Dati(), pds::tele_p2::TPMESE, static_cast<int>(mese));
    for (int stato = letto->Requery(); stato == 0; stato = letto->MoveNext()) {
        const std::string& b = letto->Buffer();
        if (pds::testo(b, pds::tele_p2::TPTR_PER) != "PC" ||
            pds::intero(b, pds::tele_p2::TPANNO) != anno ||
            pds::intero(b, pds::tele_p2::TPMESE) != mese)
            break;
        if (senzaSpazi(pds::testo(b, pds::tele_p2::TPCFDIP)) != senzaSpazi(cf) ||
            pds::intero(b, pds::tele_p2::TPNUMELE) != 1 ||
            pds::intero(b, pds::tele_p2::TPDATRET) != 1)
            continue;
        const auto inizio = static_cast<std::size_t>(pds::tele_p2::TPDATRET.fine());
        compagno.ImpostaBuffer(compagno.Buffer().substr(0, inizio) + b.substr(inizio));
        return true;
    }
    return false;
}

// The previous month's entertainment company, bound to the pay record's companion (tele_rmp).
struct InputAzienda {
    int indice;
    const pds::Campo* campo;
    const char* etichetta;
};
constexpr InputAzienda AZIENDA_SPORT_SPETTACOLO[] = {
    {10, &pds::tele_rmp::RMP_NUMERO_ATTIVITA, "Numero attivit\xE0"},
    {11, &pds::tele_rmp::RMP_CODICE_GRUPPO, "Codice gruppo"},
};

bool inLista(const char* campo, const std::string& valore) {
    std::string descrizione;
    return fnValidazioneValoreCampo(campo, valore, descrizione);
}

}  // namespace

void impostaRiportoMesePrecedente(RiportoMesePrecedente riporto) {
    riportoInstallato = riporto;
}

ucAnagDipendenti_P::ucAnagDipendenti_P() : SezioneLavoratore("ucAnagDipendenti_P", true) {
    for (const char* p : {"AnnoOpzioni", "MeseOpzioni", "RecordCalGio", "RecordMTele",
                          "RecordRTele", "RecordPTele_Prec", "RecordPTele2_Prec", "RecordTeleRMp"})
        dichiaraProprieta(p);
    auto* colonna = new QVBoxLayout(this);
    auto* fraMain = new QWidget(this);
    fraMain->setObjectName("fraMain");
    colonna->addWidget(fraMain);
    aggiungiCombo(fraMain, 0, "TRMP_MESE", "Mese",
                  "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
                  "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
                  "12 - Dicembre;12|");
    aggiungiInput(fraMain, 7, "TRMP_ANNO", "Anno");
    cmdRiportoDati_ = new QPushButton("Riporto &dati", fraMain);
    cmdRiportoDati_->setObjectName("cmdRiportoDati");
    auto* nota = new QLabel(ui::daAnsi(
        "Premendo il bottone \"Riporto dati\", se abilitato, la sezione Mese Precedente sar\xE0 "
        "valorizzata automaticamente riportando il contenuto dei relativi campi dalla denuncia di "
        "origine. Successivamente, l'utente potr\xE0 apportare le modifiche desiderate."));
    nota->setWordWrap(true);
    qobject_cast<QFormLayout*>(fraMain->layout())->addRow(cmdRiportoDati_, nota);
    colonna->addWidget(creaSchede({"Dati anagrafici &1^ parte", "Dati anagrafici &2^ parte"}));
    QWidget* p0 = fraTab(0);
    auto* inq = new QGroupBox("Inquadramento", p0);
    qobject_cast<QFormLayout*>(p0->layout())->addRow(inq);
    aggiungiInput(inq, 6, "TRMP_INQMATR", "Matricola INPS", "F5;Lista;F5;True|");
    aggiungiInput(inq, 4, "TRMP_INQTIPCON", "Tipo contribuzione", F5);
    aggiungiInput(inq, 3, "TRMP_INQQUA1", "Qualifica1", F5);
    aggiungiInput(inq, 1, "TRMP_INQQUA2", "Qualifica2", F5);
    aggiungiInput(inq, 2, "TRMP_INQQUA3", "Qualifica3", F5);
    auto* sport = new QGroupBox("Aziende sport e spettacolo", inq);
    qobject_cast<QFormLayout*>(inq->layout())->addRow(sport);
    // The company at the widths INPS declares it, in the pay record's companion.
    for (const InputAzienda& d : AZIENDA_SPORT_SPETTACOLO) {
        ui::KalInput* in =
            aggiungiInput(sport, d.indice, std::string(d.campo->nome).c_str(), d.etichetta);
        in->KalTipo(0);
        in->KalLenL(d.campo->lunghezza);
    }
    aggiungiInput(p0, 29, "TRMP_TFRACC", "TFR accantonato");
    aggiungiInput(p0, 13, "TRMP_ORACON", "Orario contrattuale");
    aggiungiInput(p0, 14, "TRMP_PERCPT", "Percentuale part-time");
    aggiungiInput(p0, 0, "TRMP_NUMMENS", "Numero mensilit\xE0");
    aggiungiInput(p0, 5, "TRMP_UNITOP", "Unit\xE0 produttiva", F5);
    aggiungiInput(p0, 8, "TRMP_DIVORACON", "Divisore orario contrattuale")
        ->setToolTip("Inserire il valore in centesimi");
    aggiungiInput(p0, 9, "TRMP_PERCPTM", "Percentuale part-time mese");
    aggiungiInput(p0, 24, "TRMP_TIPAPPR", "Tipo apprendistato", F5);
    aggiungiCheck(p0, 2, "TRMP_REGPOST95", "Regi&me post 95");
    aggiungiInput(p0, 32, "TRMP_TIPCONGEHH", "Tipo appl.congedo parent.ad ore", F5);
    aggiungiInput(p0, 31, "TRMP_ORAGMCON", "Orario giorn.medio contratt.");
    aggiungiCombo(p0, 1, "TRMP_TIPPAG", "Tipo paga",
                  "H - Oraria;H|G - Giornaliera;G|M - Mensile;M|");
    aggiungiInput(p0, 19, "TRMP_DMORESGL", "Monte ore giornaliero equivalente");
    QWidget* p1 = fraTab(1);
    auto* cess = new QGroupBox("Cessazione/sospensione nel mese", p1);
    auto* ass = new QGroupBox(ui::daAnsi("Assunzione/ripresa attivit\xE0 nel mese"), p1);
    auto* anf = new QGroupBox("ANF", p1);
    for (QGroupBox* g : {cess, ass, anf})
        qobject_cast<QFormLayout*>(p1->layout())->addRow(g);
    aggiungiInput(cess, 15, "TRMP_CESSTIP", "Tipo", F5);
    aggiungiInput(cess, 16, "TRMP_CESSGG", "Giorno");
    aggiungiInput(ass, 17, "TRMP_ASSTIP", "Tipo", F5);
    aggiungiInput(ass, 18, "TRMP_ASSGG", "Giorno");
    aggiungiInput(ass, 12, "TRMP_ASSMATR", "Matricola provenienza");
    aggiungiInput(anf, 22, "TRMP_ANFTAB", "Tabella", F5);
    aggiungiInput(anf, 21, "TRMP_ANFCLA", "Classe");
    aggiungiInput(anf, 28, "TRMP_ANFCOMP", "N. componenti");

    connect(KalInput(7), &ui::KalInput::KalChange, this, [this] { sbAbilitaRiportoDati(); });
    connect(KalCombo(0), &ui::KalCombo::KalChange, this, [this] { sbAbilitaRiportoDati(); });
    connect(KalInput(32), &ui::KalInput::KalChange, this, [this] { sbAbilitaMonteOreCongedo(); });
    connect(cmdRiportoDati_, &QPushButton::clicked, this, [this] { sbRiportoDati(); });
    for (const auto& [indice, campo] : {std::pair{17, "TRMP_ASSTIP"}, {22, "TRMP_ANFTAB"},
                                        {24, "TRMP_TIPAPPR"}, {32, "TRMP_TIPCONGEHH"}})
        listaCodici(indice, [c = std::string(campo)](ui::VistaStatica& l) {
            sbCaricaVistaCodiciCampo(c, l);
        });
    listaCodici(15, [](ui::VistaStatica& l) { sbCaricaVistaTipoCessazione(l, 2); });
    listaUnita(5, true);
    for (const auto& [indice, vista] :
         {std::pair{3, "unitquv1"}, {1, "unitquv2"}, {2, "unitquv3"}, {4, "unicldv1"}})
        listaTabella(indice, vista);
    listaPosizioniInps(6);
    collegaAiuto();
}

void ucAnagDipendenti_P::Show() {
    sbAbilitaMonteOreCongedo();
    sbAbilitaRiportoDati();
    sbSelezionaPrimaScheda();
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

void ucAnagDipendenti_P::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneLavoratore::IUCGest_sbAttachDetachCtls(bAttach);
    for (const InputAzienda& d : AZIENDA_SPORT_SPETTACOLO)
        KalInput(d.indice)->Aggancia(bAttach ? recordProprieta("RecordTeleRMp") : nullptr);
}

bool ucAnagDipendenti_P::AltriCampiCompilati(toolbox::AISRecord&) {
    // The company lies in the companion, which the editor's look at the section's own record
    // does not see.
    const toolbox::AISRecord* compagno = recordProprieta("RecordTeleRMp");
    for (const InputAzienda& d : AZIENDA_SPORT_SPETTACOLO)
        if (!vuoto(compagno, std::string(d.campo->nome).c_str())) return true;
    return false;
}

void ucAnagDipendenti_P::IUCGest_sbAbilitaDisabilitaCampi() {
    sbAbilitaMonteOreCongedo();
}

void ucAnagDipendenti_P::sbAbilitaMonteOreCongedo() {
    const bool abilitato = valore("TRMP_TIPCONGEHH") == "C";
    KalInput(19)->setEnabled(abilitato);
    if (!abilitato) imposta(IUCGest_Record(), "TRMP_DMORESGL", "");
}

void ucAnagDipendenti_P::sbAbilitaRiportoDati() {
    const bool mese = !vuoto("TRMP_MESE"), anno = !vuoto("TRMP_ANNO");
    cmdRiportoDati_->setEnabled(IUCGest_ImVar() == 0 && mese == anno);
}

void ucAnagDipendenti_P::sbRiportoDati() {
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::AISRecord* mtele = recordProprieta("RecordMTele");
    toolbox::AISRecord* rtele = recordProprieta("RecordRTele");
    toolbox::AISRecord* ptele = recordProprieta("RecordPTele_Prec");
    if (r == nullptr || mtele == nullptr || rtele == nullptr || ptele == nullptr) return;
    const long meseDenuncia = intero("TRMESE"), annoDenuncia = intero("TRANNO");
    const std::string titolo = TitoloApplicazione() + " UNIEMENS";
    if (vuoto("TRMP_MESE") && vuoto("TRMP_ANNO")) {
        const long mese = meseDenuncia == 1 ? 12 : meseDenuncia - 1;
        const long anno = meseDenuncia == 1 ? annoDenuncia - 1 : annoDenuncia;
        r->Campo("TRMP_MESE")->ImpostaIntero(mese);
        r->Campo("TRMP_ANNO")->ImpostaIntero(anno);
    } else {
        const long mese = intero("TRMP_MESE"), anno = intero("TRMP_ANNO");
        if (anno > annoDenuncia || (anno == annoDenuncia && mese >= meseDenuncia)) {
            messaggio(base::GenereMessaggio::Avviso,
                      "I campi mese/anno devono essere precedenti a quelli della denuncia (" +
                          std::to_string(meseDenuncia) + "/" + std::to_string(annoDenuncia) + ").",
                      titolo);
            return;
        }
    }
    const RiportoMesePrecedente riporto = riportoMotore();
    int32_t esito = 0;
    if (riporto != nullptr) {
        // Records travel as the engine's 8-bit buffers, written in place; the 190 section flags
        // are the worker record's 40 followed by the pay-data record's 150.
        std::string bufferM = mtele->Buffer();
        std::string bufferR = r->Buffer();
        std::string bufferP = ptele->Buffer();
        std::string flag(190, ' ');
        for (int i = 0; i < mt::MT_INDICATORI_SEZIONE.ripetizioni; ++i)
            flag[static_cast<std::size_t>(i)] =
                pds::lettera(mtele->Buffer().data(), mt::MT_INDICATORI_SEZIONE, i);
        for (int i = 0; i < tr::TR_INDICATORI_SEZIONE.ripetizioni; ++i)
            flag[static_cast<std::size_t>(mt::MT_INDICATORI_SEZIONE.ripetizioni + i)] =
                pds::lettera(rtele->Buffer().data(), tr::TR_INDICATORI_SEZIONE, i);
        esito = riporto(codiceAzienda(), bufferM.data(), bufferR.data(), bufferP.data(),
                        flag.data());
        if (esito > 0) {
            r->ImpostaBuffer(bufferR);
            std::string nuovoM = mtele->Buffer(), nuovoR = rtele->Buffer();
            for (int i = 0; i < mt::MT_INDICATORI_SEZIONE.ripetizioni; ++i)
                pds::setLettera(nuovoM.data(), mt::MT_INDICATORI_SEZIONE,
                                flag[static_cast<std::size_t>(i)], i);
            for (int i = 0; i < tr::TR_INDICATORI_SEZIONE.ripetizioni; ++i)
                pds::setLettera(
                    nuovoR.data(), tr::TR_INDICATORI_SEZIONE,
                    flag[static_cast<std::size_t>(mt::MT_INDICATORI_SEZIONE.ripetizioni + i)], i);
            mtele->ImpostaBuffer(nuovoM);
            rtele->ImpostaBuffer(nuovoR);
            ptele->ImpostaBuffer(bufferP);
            // The companion of the previous-month special data comes from the same period.
            toolbox::AISRecord* ptele2 = recordProprieta("RecordPTele2_Prec");
            if (ptele2 != nullptr)
                fnRiportaCompagnoTeleP(*ptele2, intero("TRMP_ANNO"), intero("TRMP_MESE"),
                                       valore("TRCFDIP"));
            if (OspiteSezioni* o = ospite()) {
                o->sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(
                    static_cast<int32_t>(intero("TRMP_MESE")),
                    static_cast<int32_t>(intero("TRMP_ANNO")));
                o->SettaCheckListView();
                o->SettaIconeListView();
            }
        }
    }
    if (esito < 1)
        messaggio(base::GenereMessaggio::Avviso,
                  "Per il mese/anno specificati, non ci sono denunce da cui prelevare i dati.",
                  titolo);
    sbAbilitaRiportoDati();
}

QWidget* ucAnagDipendenti_P::controlloDelCampo(const std::string& campo) const {
    if (campo == "TRMP_TIPPAG") return KalCombo(1);
    if (campo == "TRMP_DIVORACON") return KalInput(8);
    if (campo == "TRMP_TIPAPPR") return KalInput(24);
    return nullptr;
}

bool ucAnagDipendenti_P::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    bool ok = true;
    long m = 0, y = 0;
    if (!vuoto("TRMP_MESE") && !vuoto("TRMP_ANNO")) {
        m = intero("TRMP_MESE");
        y = intero("TRMP_ANNO");
    } else {
        m = interoProprieta("MeseOpzioni") - 1;
        y = intero("TRANNO");
        if (m < 1) {
            m = 12;
            y -= 1;
        }
    }
    const bool daSettembre2011 = y > 2011 || (y == 2011 && m >= 9);
    const bool cig = ospite() != nullptr && ospite()->TreeView_NodeChecked("DatiRetributivi_P") &&
                     fnPresenzaEventiCigCalendario(recordProprieta("RecordCalGio"));
    const int giorni = fnGiorniNelMese(static_cast<int>(m), static_cast<int>(y));
    auto v = [this](const char* c) { return valore(c); };
    auto e = [this](const char* c) { return vuoto(c); };
    const std::string sez = " (Denunce individuali - Mese precedente)";

    const std::tuple<const char*, const char*, const char*, int> qualifiche[] = {
        {"TRMP_INQQUA1", "A", "Qualifica1: valore non valido", 3},
        {"TRMP_INQQUA2", "B", "Qualifica2: valore non valido", 1},
        {"TRMP_INQQUA3", "C", "Qualifica3: valore non valido", 2}};
    for (const auto& [campo, sezione, testo, input] : qualifiche)
        if (!e(campo) && !fnEsisteQualifica(sezione, v(campo)))
            errore(cVal, ok, 2, testo, KalInput(input), 0);
    if (!e("TRMP_INQTIPCON") && !fnEsisteCodiceTabcld(v("TRMP_INQTIPCON")))
        errore(cVal, ok, 2, "Tipo contribuzione: valore non valido", KalInput(4), 0);
    if (!e("TRMP_TIPAPPR") && !inLista("TRMP_TIPAPPR", v("TRMP_TIPAPPR")))
        errore(cVal, ok, 2, "Tipo apprendistato: valore non valido", KalInput(24), 0);
    if (e("TRMP_TIPAPPR") && !e("TRMP_INQTIPCON") && y >= 2013 && y <= 2015 &&
        fnTipoContribuzioneApprendista(v("TRMP_INQTIPCON")) && v("TRMP_INQQUA1") != "5")
        errore(cVal, ok, 2,
               "Tipo apprendistato: campo obbligatorio in presenza di Tipo contribuzione uguale a "
               "J0,J1,J2,J3,J4,J5,J6,J7,J8 o K0,K1,K2,K3,K4,K5,K6,K7,K8",
               KalInput(24), 0);
    if (!e("TRMP_UNITOP")) {
        cVistaUniOper unita;
        unita.CodAzi = codiceAzienda();
        unita.AncheUnitProd = true;
        unita.PosINPS = fnPosizioneInpsUnita();
        std::string d;
        if (!unita.ValidazioneValoreEx(static_cast<int32_t>(intero("TRMP_UNITOP")), d))
            errore(cVal, ok, 2, "Unit\xE0 produttiva: valore non valido", KalInput(5), 0);
    }
    const std::string cigTesto =
        ": campo obbligatorio in presenza di CIG/Solidariet\xE0 esposti con il nuovo sistema "
        "(domanda con rilascio del ticket)";
    if (e("TRMP_TIPPAG") && cig && daSettembre2011)
        errore(cVal, ok, 2, "Tipo paga" + cigTesto, KalCombo(1), 0);
    if (e("TRMP_DIVORACON") && cig && daSettembre2011)
        errore(cVal, ok, 2, "Divisore orario contrattuale" + cigTesto, KalInput(8), 0);
    if (!e("TRMP_TIPCONGEHH") && !inLista("TRMP_TIPCONGEHH", v("TRMP_TIPCONGEHH")))
        errore(cVal, ok, 2, "Tipo applicazione congedo parentale ad ore: valore non valido",
               KalInput(32), 0);
    if (e("TRMP_DMORESGL") && v("TRMP_TIPCONGEHH") == "C")
        errore(cVal, ok, 2, "Monte ore giornaliero equivalente: Campo obbligatorio", KalInput(19),
               0);
    if (!e("TRMP_ASSGG") && (intero("TRMP_ASSGG") < 0 || intero("TRMP_ASSGG") > giorni))
        errore(cVal, ok, 2, "Giorno assunzione" + sez + ": valore non valido", KalInput(18), 1);
    if (!e("TRMP_ASSTIP") && !inLista("TRMP_ASSTIP", v("TRMP_ASSTIP")))
        errore(cVal, ok, 2, "Tipo assunzione" + sez + ": codice inesistente", KalInput(17), 1);
    if (!e("TRMP_CESSGG") && (intero("TRMP_CESSGG") < 0 || intero("TRMP_CESSGG") > giorni))
        errore(cVal, ok, 2, "Giorno cessazione" + sez + ": valore non valido", KalInput(16), 1);
    std::string descrizione;
    if (!e("TRMP_CESSTIP") && !fnDescrizioneTipoCessazione(v("TRMP_CESSTIP"), descrizione))
        errore(cVal, ok, 2, "Tipo cessazione" + sez + ": valore non valido", KalInput(15), 1);
    if (!e("TRMP_ANFTAB") && !inLista("TRMP_ANFTAB", v("TRMP_ANFTAB")))
        errore(cVal, ok, 2, "Tabella ANF" + sez + ": codice inesistente", KalInput(22), 1);
    return ok;
}

std::string ucAnagDipendenti_P::matricolaPosizioneUnita() const {
    if (!vuoto(IUCGest_Record(), "TRMP_INQMATR")) return valore(IUCGest_Record(), "TRMP_INQMATR");
    return valore(recordProprieta("RecordMTele"), "MTMATRINPS");
}

}  // namespace kal::desk::editor
