"""A scratch content folder for each test, with a helper to write its sources."""

import textwrap

import pytest

SQUARE = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
    '<path d="M2 2H{r}V{b}H2Z" fill="{fill}"/></svg>'
)


def square(w=20, h=20, fill="#E2543A"):
    """A picture of a filled box 2 units inside its edges, so that trimming has work to do."""
    return SQUARE.format(w=w, h=h, r=w - 2, b=h - 2, fill=fill)


class Content:
    def __init__(self, root):
        self.root = root / "content"
        self.out = root / "assets"
        self.root.mkdir()

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))
        return path


@pytest.fixture
def content(tmp_path):
    return Content(tmp_path)
