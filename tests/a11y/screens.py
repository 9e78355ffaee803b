"""What a screen reader must find on each page and window of the program: the tables
walk.py walks. A page or window more to walk is one entry more here.

Names are what the reader announces: a field's caption, a button's caption without its
accelerator mark, a grid's name. Roles are AT-SPI's ("text", "combo box").
"""
from dataclasses import dataclass

TITLE = "ZEB Devovederi Dunmarrow, 2.1.02"


@dataclass
class Page:
    """One page of the main window and what a screen reader must find on it."""
    name: str                               # caption strip, menu item
    entries: tuple = ()                     # (role, caption) of entry fields
    results: tuple = ()                     # captions of result fields
    buttons: tuple = ()                     # captions of buttons and options
    links: tuple = ()                       # texts of links
    grids: tuple = ()                       # (grid name, its column headers)
    tab: tuple = ()                         # names announced by Tab from the entry focus
    item: str = ""                          # Calculators menu item when not the name
    prepare: tuple = ()                     # keys typed before the walk (xdotool names)
    toggle: str = ""                        # a button pressed before the walk and after it
    view: str = ""                          # what the walk calls this view of the page


PAGES = [
    Page("Welcome", item="Welcome ...", buttons=("Continue",),
         links=("loans@quorvane.example", "www.quorvane.example")),
    Page("Calculator Menu",
         buttons=("Welcome", "Quick Calculators", "Amortization Schedules", "Tabulon Calculator",
                  "Loan Comparisons", "Future Values", "Refinancing Calculator",
                  "Depreciation Calculator", "Rates of Return", "Net Present Values",
                  "Capitalization Rates", "Submit Loan Application")),
    Page("Quick Calculators",
         entries=(("text", "Sales Price"), ("text", "Down Payment $"), ("text", "Down Payment %"),
                  ("text", "Interest Rate"), ("text", "Term in Months")),
         results=("Loan Amount", "Monthly Payment (P&I)"),
         buttons=("Monthly Payment (P&I)", "Missing Loan Variables"),
         tab=("Quick Calculators", "Monthly Payment (P&I)", "Sales Price", "Down Payment $", "Down Payment %")),
    Page("Amortization Schedules",
         entries=(("text", "Loan Amount"), ("text", "Interest Rate"), ("text", "Term in Months"),
                  ("combo box", "First Payment"), ("text", "First Payment Year")),
         results=("Monthly Payment",),
         buttons=("Create or Refresh Schedule", "Add Prepayments", "View Annual Chart"),
         grids=(("Monthly Amortization Schedule", None),),
         tab=("Loan Amount", "Interest Rate", "Term in Months", "First Payment", "First Payment Year",
              "Create or Refresh Schedule", "Add Prepayments", "View Annual Chart",
              "Monthly Amortization Schedule", "Loan Amount")),
    Page("Amortization Schedules", view="annual", toggle="View Annual Chart",
         buttons=("View Monthly Chart",),
         grids=(("Annual Amortization Schedule", None),)),
    Page("Tabulon Calculator",
         entries=(("text", "Loan"), ("text", "Rate"), ("text", "Months")),
         results=("PMT", "Total Amount Paid", "Interest Paid"),
         grids=(("Tabulon Grid", None),),
         tab=("Loan", "Rate", "Months")),
    Page("Loan Comparisons",
         entries=(("text", "Loan Amount 1"), ("text", "Interest Rate 1"), ("text", "# of Pmts 1"),
                  ("text", "# of Points 1"), ("text", "Loan Amount 6")),
         results=("Payment 1", "Total Paid 1", "Interest Paid 1", "Cost of Points 6"),
         tab=("Loan Amount 1", "Interest Rate 1", "# of Pmts 1", "# of Points 1", "Loan Amount 2")),
    Page("Future Values",
         entries=(("text", "Beginning Balance 1"), ("combo box", "Compounding Frequency 1"),
                  ("text", "Monthly Investment 1"), ("text", "Interest Rate 1"), ("text", "Months 1"),
                  ("combo box", "Compounding Frequency 5")),
         results=("Future Value 1", "Future Value 5"),
         tab=("Beginning Balance 1", "Compounding Frequency 1", "Monthly Investment 1", "Interest Rate 1",
              "Months 1", "Beginning Balance 2")),
    Page("Refinancing Calculator",
         entries=(("text", "Current Balance"), ("text", "New Balance"), ("text", "Closing Costs")),
         results=("Payments Remaining",),
         tab=("Current Balance", "Term in Months", "Interest Rate", "Payments Made", "New Balance")),
    Page("Depreciation Calculator", prepare=("Tab",),  # leaving the cost builds the schedule
         entries=(("text", "Depreciation Period"),),
         results=("Total Depreciated",),
         tab=("Salvage Value", "Depreciation Period", "Straight Line"),
         grids=(("Depreciation Schedule",
                 ("Year", "Beginning Book Value", "Annual Depreciation Expense", "Total Depreciation")),)),
    Page("Rates of Return",
         entries=(("text", "Beginning Balance 1"), ("text", "Value at End of Period 1"),
                  ("text", "Dividends Paid During Period 1")),
         results=("Rate of Return (%) 1", "Rate of Return (%) 5"),
         tab=("Beginning Balance 1", "Value at End of Period 1", "Dividends Paid During Period 1",
              "Beginning Balance 2")),
    Page("Net Present Values",
         entries=(("text", "Cash Flows Year 1"), ("text", "Cash Flows Year 30"), ("text", "Discount Rate % 1")),
         results=("Present Value 1", "Present Value 5"),
         tab=("Cash Flows Year 1", "Cash Flows Year 2", "Cash Flows Year 3")),
    Page("Capitalization Rate Calculator",
         entries=(("text", "Net Operating Income 1"), ("text", "Value 1")),
         results=("Capitalization Rate 1",),
         buttons=("Net Operating Income", "Value", "Capitalization Rate"),
         tab=("Net Operating Income 1", "Value 1", "Net Operating Income 2")),
]


@dataclass
class Window:
    """A window opened from the main window: its title, how it opens (its shortcut's
    keys, or a menu's Alt key and the item chosen in it), how it closes (keys, or the
    button of that name), and what must be found in it."""
    title: str
    open_keys: tuple = ()
    menu: tuple = ()                        # (Alt key of the menu, item name)
    close_keys: tuple = ("Escape",)
    close_button: str = ""
    buttons: tuple = ()
    links: tuple = ()
    entries: tuple = ()
    results: tuple = ()
    texts: tuple = ()                       # texts a label of the window must show
    tab: str = ""                           # the page tab to show before the walk
    tab_order: tuple = ()                   # names announced by Tab from the focus it opens with
    page: str = ""                          # the page it is opened from
    charts: tuple = ()                      # (chart name, the start of its description)
    focus: str = ""                         # what the keys are typed into (its name)
    typed: tuple = ()                       # keys typed into the window, then
    reads: tuple = ()                       # (object name, text its description or text must hold)


WINDOWS = [
    Window(" About " + TITLE, menu=("alt+h", "About..."), buttons=("OK",), texts=("2.1.02", "05/29/2002"),
           links=("http://www.quorvane.example/", "loans@quorvane.example")),
    Window("Disclaimer", menu=("alt+h", "Disclaimer..."), buttons=("OK",), texts=("NOTE:",)),
    Window("Popup Calculator", ("ctrl+k",), close_button="Close",
           buttons=("Close", "Add to memory (Ctrl+P)", "Recall memory (Ctrl+R)", "Equals (Enter)"),
           typed=("1", "2", "plus", "3", "Return"),
           reads=(("Desk calculator", "15.00"), ("Paper tape", "12.00\n3.00 +\n\n15.00 ="))),
    Window("Preview", ("ctrl+p",), close_button="Close", page="Amortization Schedules",
           buttons=("Print", "Save as PDF…", "Close"),
           reads=(("Report page", "Page 1 of "), ("Report page", "100,000.00"), ("Report page", "$786.70"))),
    Window("Chart", ("ctrl+g",), close_button="Close", page="Amortization Schedules",
           buttons=("Year by Year", "Print...", "Save As...", "Close"),
           charts=(("Amortization: balance month by month", "Line chart of the loan of $100,000.00"),),
           focus="Amortization: balance month by month", typed=("Home",),
           reads=(("Key figures", "Monthly payment $786.70"), ("Values at the pointer", "Payment 1, "),
                  ("Values at the pointer", "balance $99,942.47"))),
    Window("Devovederi Dunmarrow Help", ("F1",), page="Amortization Schedules"),
    Window("Print Setup", menu=("alt+f", "Print Setup..."), close_button="Cancel",
           entries=(("combo box", "Printer"), ("combo box", "Paper size")),
           buttons=("Portrait", "Landscape", "OK", "Cancel", "Help")),
    Window("Quorvane - Loan Application", menu=("alt+c", "Submit Loan Application"),
           close_button="Close Loan Application",
           tab="Loan Application Form",
           entries=(("text", "First Name"), ("text", "Last Name"), ("text", "Property Value"),
                    ("combo box", "Property Type"), ("combo box", "Desired Loan Type")),
           buttons=("Close Loan Application", "Introduction", "Loan Application Form",
                    "Preview Submission", "Submit"),
           tab_order=("Loan Application Form", "First Name", "Last Name", "Company Name", "Address")),
]
