// The gallery's pictures of the UniEmens-CIG sections on the sample installation's own month, as
// `make run` leaves it: the foundry 0007's clerk MARINI LUCA in March 2024, on ordinary CIG paid
// directly by INPS from Monday 4 to Friday 15 March (ticket 2024CIGO00041293): the declarations
// editor on his month, with the consultant's entries the request asks for (pay type, hourly
// divisor, worker type, workable hours), the element the monthly computation wrote for him, its
// weeks, its daily calendar and its payment data; and the photographs of those sections, which
// the pictures on the tests' month take too.

#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_uniemens_cig.hpp"
#include "filing_desk/editor/sezioni/frm_uniemens_cig_info_agg.hpp"
#include "filing_desk/editor/sezioni/uc_uniemens_cig.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/ui/controllo_campo.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "tools/galleria/editor/galleria_uniemens_cig.hpp"

namespace kal::galleria {

namespace {

constexpr int DITTA = 7;
constexpr const char* POSIZIONE = "7000924617";
constexpr const char* MARINI = "MRNLCU82H15H501H";

// The first record of the archive from the key the fields give (kind, year, month, position,
// worker): false when there is none of that worker-month, or the archive does not open.
bool leggiDelMese(toolbox::AISArchivio& archivio, const std::string& nome, toolbox::AISRecord& r,
                  const char* prefisso, const char* tipo) {
    if (!archivio.OpenTable("/usr/lav/0007/" + nome, 1, 1, 0)) return false;
    r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    r.Svuota();
    const std::string p(prefisso);
    for (const auto& [campo, valore] : {std::pair{"TR_PER", tipo},
                                        {"ANNO", "2024"},
                                        {"MESE", "3"},
                                        {"MATRINPS", POSIZIONE},
                                        {"CFDIP", MARINI}})
        if (auto* c = r.Campo(p + campo); c != nullptr) c->ImpostaValore(valore);
    if (r.Requery() != 0) return false;
    const auto* cf = r.Campo(p + "CFDIP");
    const auto* tr = r.Campo(p + "TR_PER");
    return cf != nullptr && tr != nullptr && cf->Valore() == MARINI && tr->Valore() == tipo;
}

// Scrolls the section's page so that the control bound to `campo` shows, with the rows above it
// (the pay type stands a few rows above the hourly divisor).
void mostraCampo(const desk::editor::ControlloSezione& sezione, const std::string& campo) {
    for (QWidget* c : sezione.IUCGest_Controls()) {
        const auto* legato = dynamic_cast<const ui::ControlloCampo*>(c);
        if (legato == nullptr || legato->KalMacro() != campo) continue;
        for (QWidget* w = c->parentWidget(); w != nullptr; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(c, 50, 250);
                return;
            }
    }
}

// The declarations editor open on MARINI's month, his key typed as the consultant types it, each
// section in an editor of its own (leaving a section checks it): his worker data with the pay type
// and the hourly divisor, his pay data with the worker type and the workable hours, and the
// "Uniemens-Cig" node with the element of the month.
bool fotografaEditorEsempio(const toolbox::AISRecord& mtele, const Fotografa& fotografa) {
    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    const int elemento = static_cast<int>(mtele.Campo("MTNUMELE")->Intero());
    // Each section with the field brought into view, when its page scrolls.
    struct Sezione {
        const char *nodo, *nome, *campo;
    };
    const Sezione sezioni[] = {
        {"AnagDipendenti", "esempio_sezione_denunce_individuali", "MTDDIVORACON"},
        {"DatiRetributivi", "esempio_sezione_dati_retributivi", nullptr},
        {"UniemensCig", "esempio_editor_uniemens_cig", nullptr}};
    for (const Sezione& s : sezioni) {
        desk::editor::frmLavMenTel editor;
        editor.Record(&opzioni);
        editor.DitteSelezionate({DITTA});
        if (!editor.Carica()) return false;
        editor.resize(1280, 760);
        editor.show();
        if (!desk::editor::prova::MeseDitta::digitaChiave(editor, "D", POSIZIONE, MARINI,
                                                          elemento, 1) ||
            !mostraSezione(editor, s.nodo)) {
            std::fprintf(stderr, "sezione %s del mese di MARINI LUCA non ospitata\n", s.nodo);
            return false;
        }
        if (s.campo != nullptr) mostraCampo(*editor.SezioneCorrente(), s.campo);
        fotografa(editor, QString::fromLatin1(s.nome));
    }
    return true;
}

}  // namespace

void fotografaSezioneUniemensCig(toolbox::AISRecord& teleR, toolbox::AISRecord& mtele,
                                 toolbox::PdsDescrittore& pds, int ditta,
                                 const Fotografa& fotografa, const QString& nome) {
    desk::editor::ucUniemensCig cig;
    cig.IUCGest_ImVar(1);
    cig.IUCGest_Record(&teleR);
    cig.ImpostaProprieta("RecordMTele", &mtele);
    cig.IUCGest_myPds(&pds);
    cig.CodiceAzienda(ditta);
    cig.IUCGest_sbAttachDetachCtls(true);
    cig.resize(820, 560);
    cig.show();
    fotografa(cig, nome);
    cig.IUCGest_sbAttachDetachCtls(false);
    cig.IUCGest_TerminaUSC();
}

void fotografaElementoUniemensCig(toolbox::AISRecord& elemento, toolbox::AISRecord& teleR,
                                  toolbox::AISRecord& mtele, toolbox::PdsDescrittore& pds,
                                  int ditta, const Fotografa& fotografa, const QString& prefisso) {
    desk::editor::frmInsModUniemensCig d;
    d.RecordMTele(&mtele);
    d.RecordTeleR(&teleR);
    d.Pds(&pds);
    d.CodiceAzienda(ditta);
    d.Record(&elemento);
    d.NuovaRiga(false);
    d.ImVar(1);
    d.Form_Load();
    d.resize(980, 640);
    d.show();
    const char* pagine[] = {"settimane", "calendario", "pagamento", "info"};
    for (int p = 0; p < 4; ++p) {
        d.SSTab()->setCurrentIndex(p);
        fotografa(d, prefisso + pagine[p]);
    }
    d.Annulla();
}

void fotografaInfoAggiuntivaUniemensCig(toolbox::AISRecord& info, toolbox::AISRecord& elemento,
                                        int modo, const Fotografa& fotografa, const QString& nome) {
    desk::editor::frmUniemensCigInfoAgg d;
    d.Record(&info);
    d.ImVar(modo);
    d.RecordTeleR(&elemento);
    d.Form_Load();
    d.resize(460, d.sizeHint().height());
    d.show();
    fotografa(d, nome);
    d.Record(nullptr);
}

bool fotografaUniemensCigEsempio(const std::function<void(QWidget&, const QString&)>& fotografa) {
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return false;
    auto mtele = pds.RecordVuoto(4);
    auto teleR = pds.RecordVuoto(5);
    if (mtele == nullptr || teleR == nullptr) return false;
    toolbox::AISArchivio archivioMtele, archivioTeleR, archivioElementi;
    if (!leggiDelMese(archivioMtele, "mtele", *mtele, "MT", "DC") ||
        !leggiDelMese(archivioTeleR, "tele_r", *teleR, "TR", "RC")) {
        std::fprintf(stderr, "mese 03/2024 di MARINI LUCA (ditta 0007) non trovato\n");
        return false;
    }
    toolbox::AISRecord elemento(pds::unicig_r::tracciato);
    if (!leggiDelMese(archivioElementi, "unicig_r", elemento, "TR", "UC")) {
        std::fprintf(stderr, "elemento UniEmens-CIG di MARINI LUCA (ditta 0007) non trovato\n");
        return false;
    }

    if (!fotografaEditorEsempio(*mtele, fotografa)) return false;
    fotografaSezioneUniemensCig(*teleR, *mtele, pds, DITTA, fotografa,
                                QStringLiteral("esempio_ucUniemensCig"));
    fotografaElementoUniemensCig(elemento, *teleR, *mtele, pds, DITTA, fotografa,
                                 QStringLiteral("esempio_riga_elemento_uniemens_cig_"));
    // A new additional-information row of the element, as its page opens it.
    auto info = pds.RecordVuoto(36);
    if (info == nullptr) return false;
    fotografaInfoAggiuntivaUniemensCig(
        *info, elemento, 0, fotografa,
        QStringLiteral("esempio_riga_informazioni_aggiuntive_uniemens_cig"));
    return true;
}

}  // namespace kal::galleria
