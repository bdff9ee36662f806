#!/usr/bin/python3
"""Every cell of the first worksheet of .xlsx workbooks, read with openpyxl.

The primer windows export their lists as text cells through the program's
workbook writer. The window tests write one workbook per layout when
YARWICK_XLSX_DIR names a folder; this script reads those workbooks back with
an independent spreadsheet reader and prints one row per cell: workbook name
(without ".xlsx"), row, column, openpyxl's data type ("s" for text) and the
value. The output is committed as tests/data/primer_sheets_openpyxl.tsv and
compared with the program's cell model. Run once (Debian python3-openpyxl):

    mkdir -p /tmp/sheets
    YARWICK_XLSX_DIR=/tmp/sheets QT_QPA_PLATFORM=offscreen \
        build/tests/test_gui_primers --gtest_filter='PrimerSheetsXlsx.*'
    /usr/bin/python3 tools/xlsx_cells.py /tmp/sheets/*.xlsx > tests/data/primer_sheets_openpyxl.tsv
"""
import os
import sys

import openpyxl


def main(paths):
    out = sys.stdout
    for path in sorted(paths):
        name = os.path.splitext(os.path.basename(path))[0]
        sheet = openpyxl.load_workbook(path).worksheets[0]
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                value = str(cell.value)
                assert "\t" not in value and "\n" not in value, (name, cell.coordinate)
                out.write(f"{name}\t{cell.row}\t{cell.column}\t{cell.data_type}\t{value}\n")


if __name__ == "__main__":
    main(sys.argv[1:])
