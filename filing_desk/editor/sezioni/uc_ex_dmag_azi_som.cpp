/*
 * Sets up a list section for one archive purely by configuration. Three local helpers build the
 * archive binding, the section's texts and its single list, and the constructor passes their
 * results to BrowseSection; the class adds no state or behaviour of its own.
 */
#include "filing_desk/editor/sezioni/uc_ex_dmag_azi_som.hpp"

#include "filing_desk/editor/sezioni/frm_ins_mod_azi_som.hpp"
#include "platform/descriptors/lav/tele_som.hpp"

namespace kal::desk::editor {

namespace {

namespace som = pds::tele_som;

std::string nome(const pds::Campo& c) {
    return std::string(c.nome);
}

// The rows carry the position's period and no worker: every worker of the position sees them.
ArchivioRighe righeAziendeSomministrate() {
    ArchivioRighe a;
    a.archivio = std::string(som::tracciato.nome);
    a.layout = som::tracciato.numeroLayout;
    // The kind is a constant, so it stands apart from the key pairs below, which tie a field of
    // the row to a field of the month record.
    a.valoriFissi = {{nome(som::DMAGS_TR_PER), "AS"}};
    a.chiave = {{nome(som::DMAGS_ANNO), "MTANNO"},
                {nome(som::DMAGS_MESE), "MTMESE"},
                {nome(som::DMAGS_MATRINPS), "MTMATRINPS"}};
    a.campoProgressivo = nome(som::DMAGS_PROREC);
    return a;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucExDmagAziSom";
    d.didascalia = "Azienda somministrata";
    d.riquadri = {""};
    // \xE8 is an accented e as one ANSI byte, not UTF-8; the space after it ends the hex escape.
    d.testo =
        "Se l'Azienda a cui si riferisce la denuncia \xE8 un'Azienda Somministratrice, la sezione "
        "deve contenere le informazioni dell'Azienda Somministrata.";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    ElencoRighe e;
    e.didascalia = "Azienda somministrata";
    e.colonne = {{"CIDA", nome(som::DMAGS_CIDA)}, {"Ragione sociale", nome(som::DMAGS_RAGSOC)}};
    e.selezione = SelezioneDopo::Segue;
    e.dialogo = [](BrowseSection&) -> std::unique_ptr<DialogoRiga> {
        return std::make_unique<frmInsModAziSom>();
    };
    return {e};
}

}  // namespace

ucExDmagAziSom::ucExDmagAziSom()
    : BrowseSection(definizione(), righeAziendeSomministrate(), elenchi()) {}

}  // namespace kal::desk::editor
