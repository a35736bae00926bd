#include "filing_desk/editor/sezioni/uc_enp_retributivi.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

// The row's inputs, at their places in the control array.
std::vector<DialogoRiga::Campo> campiRiga() {
    return {{"Tipo retribuzione", "EXE_CODICE", 0},
            {"Data inizio", "EXE_INIZIO", 4},
            {"Data fine", "EXE_FINE", 5},
            {"Numero giorni lavorati", "EXE_GIORNI", 6},
            {"Importo retribuzione", "EXE_IMPONIBILE", 8},
            {"Contributo normale", "EXE_CONBASE", 11},
            {"Contributo aggiuntivo", "EXE_CONAGG", 10},
            {"Contributo solidariet\xE0", "EXE_CONSOL", 12},
            {"Trattenute pensioni", "EXE_TRATPENS", 13}};
}

// The rows repeat the worker-month's key; the last part is the row's progressive.
ArchivioRighe righeEnpals() {
    ArchivioRighe a;
    a.archivio = "exenpdet";
    a.layout = 24;
    a.chiave = {{"EXE_ANNO", "MTANNO"},
                {"EXE_MESE", "MTMESE"},
                {"EXE_POSIZIONE", "MTMATRINPS"},
                {"EXE_LAVORATORE", "MTCFDIP"},
                {"EXE_PROGRESSIVO", "MTNUMELE"}};
    a.campoProgressivo = "EXE_PROGRESSIVO_2";
    return a;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucEnpRetributivi";
    d.didascalia = "Dati retributivi";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    ElencoRighe e;
    e.didascalia = "Dati retributivi";
    e.colonne = {{"TR", "EXE_CODICE"},
                 {"Data inizio", "EXE_INIZIO"},
                 {"Data fine", "EXE_FINE"},
                 {"GG", "EXE_GIORNI"},
                 {"Imp.retribuz.", "EXE_IMPONIBILE"},
                 {"Base", "EXE_CONBASE"},
                 {"Aggiuntiva", "EXE_CONAGG"},
                 {"Solidariet\xE0", "EXE_CONSOL"},
                 {"Tratt.pens.", "EXE_TRATPENS"}};
    e.dialogo = [](BrowseSection& s) -> std::unique_ptr<DialogoRiga> {
        auto d = std::make_unique<frmInsModDatRetExEnp>();
        d->RecordDenuncia(s.IUCGest_Record());
        return d;
    };
    return {std::move(e)};
}

// The four amounts summed, in the order of their displays.
constexpr const char* IMPORTI[] = {"EXE_CONBASE", "EXE_CONAGG", "EXE_CONSOL", "EXE_TRATPENS"};

}  // namespace

frmInsModDatRetExEnp::frmInsModDatRetExEnp() : DialogoRiga("Dati retributivi", campiRiga()) {
    setObjectName("frmInsModDatRetExEnp");
}

ucEnpRetributivi::ucEnpRetributivi() : BrowseSection(definizione(), righeEnpals(), elenchi()) {
    auto* riquadro = new QGroupBox(this);
    auto* griglia = new QGridLayout(riquadro);
    griglia->addWidget(new QLabel(QStringLiteral("Totali"), riquadro), 0, 0);
    griglia->addWidget(new QLabel(QStringLiteral("Contributo totale"), riquadro), 1, 0);
    for (std::size_t i = 0; i < totali_.size(); ++i) {
        auto* d = new ui::KalDisplay(riquadro);
        d->setObjectName("KalDisplay");
        d->Index(static_cast<int>(i));
        // The total contribution stands under the pensioner deductions.
        if (i < 4)
            griglia->addWidget(d, 0, static_cast<int>(i) + 1);
        else
            griglia->addWidget(d, 1, 4);
        totali_[i] = d;
    }
    Colonna()->addWidget(riquadro);
    KalListView& lista = *Elenco(0).lista;
    lista.ListLoaded = [this, caricata = lista.ListLoaded](int righe) {
        if (caricata) caricata(righe);
        sbRicalcolaTotali();
    };
}

void ucEnpRetributivi::sbRicalcolaTotali() {
    const KalListView& lista = *Elenco(0).lista;
    std::unique_ptr<toolbox::AISRecord> totali =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(24) : nullptr;
    std::array<core::Dec, 5> somme{};
    for (int r = 1; totali != nullptr && r <= lista.RowCount(); ++r) {
        totali->ImpostaBuffer(lista.BufferRiga(r));
        for (std::size_t i = 0; i < 4; ++i) {
            const toolbox::RecordField* f = totali->Campo(IMPORTI[i]);
            const core::Dec importo = f != nullptr ? f->Decimale() : core::Dec();
            somme[i] += importo;
            somme[4] += importo;
        }
    }
    // No row: the totals are blank, not zero.
    const bool vuoti = totali == nullptr || lista.RowCount() == 0;
    for (std::size_t i = 0; i < totali_.size(); ++i)
        totali_[i]->setText(vuoti ? QString() : ui::daAnsi(somme[i].testo(2)));
}

}  // namespace kal::desk::editor
